from rootdir
