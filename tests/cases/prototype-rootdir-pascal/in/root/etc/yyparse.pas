from rootdir pascal
