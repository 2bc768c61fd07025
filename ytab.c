/* build/vorg -x -P etc/yyparse.c build/x/huge.y */
#define plus0	257
/* Token values climb by one from 257 in a repeating pattern of sixteen names, so the name with
   suffix k at place n of the pattern has the value 257 + 16 * k + n. times is place 1: times0 is
   257 + 0 + 1 = 258, and times99 is 257 + 1584 + 1 = 1842. Values below 256 stay free for single
   characters, 0 stands for the end of the input and 256 for error, so a scanner can hand back a
   character code as it is. */
#define times0	258
/* These numbers are written into the parse tables as plain shorts. Changing one here breaks its
   match with yyact and yyex, and with the order of names in yystoken, where token t sits at index
   t - 256. open0 is therefore index 3. */
#define open0	259
/* close0 is a token that decides an empty phrase: yyex holds the pair 260, 2599, and rule 2599 has
   length 0 and builds tail0. The token is looked at to choose the reduction and stays in yychar to
   be shifted later. */
#define close0	260
/* num0 decides an empty phrase too: the pair 261, 2600 in yyex reduces option0 from nothing. In
   the other groups the num token does the same, such as 1845, 2006 for num99. */
#define num0	261
#define if0	262
#define then0	263
/* else0 is tested in state 700, which stands after if0, a condition, then0 and a statement. Its
   yyact list holds 264 alone, with a shift to state 701. Any other token takes the default, rule
   2602, which closes the if without an else. An else therefore joins the nearest open if. */
#define else0	264
#define p0	265
#define x0	266
#define y0	267
/* z0 is place 11 of the pattern: 257 + 0 + 11 = 268. The same sum gives z12 as 257 + 192 + 11 =
   460, which is a quick way to read a bare number found in the tables or in a trace. */
#define z0	268
#define comma0	269
#define semi0	270
#define opt0	271
/* key0 is place 15, the last of its group, so the next value, 273, starts group 1 with plus1.
   Going backwards, (272 - 257) / 16 is 0 with 15 left over, which gives the suffix and the place. */
#define key0	272
/* The second run begins here. The groups are chained in the grammar: key98 is followed by a
   statement of group 99, and key99 by one of group 0, so a state's token list can mix values from
   two neighbouring groups. */
#define plus1	273
#define times1	274
#define open1	275
#define close1	276
#define num1	277
#define if1	278
#define then1	279
#define else1	280
#define p1	281
#define x1	282
#define y1	283
#define z1	284
#define comma1	285
#define semi1	286
#define opt1	287
#define key1	288
#define plus2	289
#define times2	290
#define open2	291
#define close2	292
#define num2	293
#define if2	294
#define then2	295
#define else2	296
#define p2	297
#define x2	298
#define y2	299
#define z2	300
#define comma2	301
#define semi2	302
#define opt2	303
#define key2	304
#define plus3	305
#define times3	306
#define open3	307
#define close3	308
#define num3	309
#define if3	310
#define then3	311
#define else3	312
#define p3	313
#define x3	314
#define y3	315
#define z3	316
#define comma3	317
#define semi3	318
#define opt3	319
#define key3	320
#define plus4	321
#define times4	322
#define open4	323
#define close4	324
#define num4	325
#define if4	326
#define then4	327
#define else4	328
#define p4	329
#define x4	330
#define y4	331
#define z4	332
#define comma4	333
#define semi4	334
#define opt4	335
#define key4	336
#define plus5	337
#define times5	338
#define open5	339
#define close5	340
#define num5	341
#define if5	342
#define then5	343
#define else5	344
#define p5	345
#define x5	346
#define y5	347
#define z5	348
#define comma5	349
#define semi5	350
#define opt5	351
#define key5	352
#define plus6	353
#define times6	354
#define open6	355
#define close6	356
#define num6	357
#define if6	358
#define then6	359
#define else6	360
#define p6	361
#define x6	362
#define y6	363
#define z6	364
#define comma6	365
#define semi6	366
#define opt6	367
#define key6	368
#define plus7	369
#define times7	370
#define open7	371
#define close7	372
#define num7	373
#define if7	374
#define then7	375
#define else7	376
#define p7	377
#define x7	378
#define y7	379
#define z7	380
#define comma7	381
#define semi7	382
#define opt7	383
#define key7	384
#define plus8	385
#define times8	386
#define open8	387
#define close8	388
#define num8	389
#define if8	390
#define then8	391
#define else8	392
#define p8	393
#define x8	394
#define y8	395
#define z8	396
#define comma8	397
#define semi8	398
#define opt8	399
#define key8	400
#define plus9	401
#define times9	402
#define open9	403
#define close9	404
#define num9	405
#define if9	406
#define then9	407
#define else9	408
#define p9	409
#define x9	410
#define y9	411
#define z9	412
#define comma9	413
#define semi9	414
#define opt9	415
/* Group 9 ends at 257 + 144 + 15 = 416. Since the yyact lists are sorted from high to low, a token
   of a later group stands before one of an earlier group in a list that holds both. */
#define key9	416
#define plus10	417
#define times10	418
#define open10	419
#define close10	420
#define num10	421
#define if10	422
#define then10	423
#define else10	424
#define p10	425
#define x10	426
#define y10	427
#define z10	428
#define comma10	429
#define semi10	430
#define opt10	431
#define key10	432
#define plus11	433
#define times11	434
#define open11	435
#define close11	436
#define num11	437
#define if11	438
#define then11	439
#define else11	440
#define p11	441
#define x11	442
#define y11	443
#define z11	444
#define comma11	445
#define semi11	446
#define opt11	447
#define key11	448
#define plus12	449
#define times12	450
#define open12	451
#define close12	452
#define num12	453
#define if12	454
#define then12	455
#define else12	456
#define p12	457
#define x12	458
#define y12	459
#define z12	460
#define comma12	461
#define semi12	462
#define opt12	463
#define key12	464
#define plus13	465
#define times13	466
#define open13	467
#define close13	468
#define num13	469
#define if13	470
#define then13	471
#define else13	472
#define p13	473
#define x13	474
#define y13	475
#define z13	476
#define comma13	477
#define semi13	478
#define opt13	479
#define key13	480
#define plus14	481
#define times14	482
#define open14	483
#define close14	484
#define num14	485
#define if14	486
#define then14	487
#define else14	488
#define p14	489
#define x14	490
#define y14	491
#define z14	492
#define comma14	493
#define semi14	494
#define opt14	495
#define key14	496
#define plus15	497
#define times15	498
#define open15	499
#define close15	500
#define num15	501
#define if15	502
#define then15	503
#define else15	504
#define p15	505
#define x15	506
#define y15	507
#define z15	508
#define comma15	509
#define semi15	510
#define opt15	511
#define key15	512
#define plus16	513
#define times16	514
#define open16	515
#define close16	516
#define num16	517
#define if16	518
#define then16	519
#define else16	520
#define p16	521
#define x16	522
#define y16	523
#define z16	524
#define comma16	525
#define semi16	526
#define opt16	527
#define key16	528
#define plus17	529
#define times17	530
#define open17	531
#define close17	532
#define num17	533
#define if17	534
#define then17	535
#define else17	536
#define p17	537
#define x17	538
#define y17	539
#define z17	540
#define comma17	541
#define semi17	542
#define opt17	543
#define key17	544
#define plus18	545
#define times18	546
#define open18	547
#define close18	548
#define num18	549
#define if18	550
#define then18	551
#define else18	552
#define p18	553
#define x18	554
#define y18	555
#define z18	556
#define comma18	557
#define semi18	558
#define opt18	559
#define key18	560
#define plus19	561
#define times19	562
#define open19	563
#define close19	564
#define num19	565
#define if19	566
#define then19	567
#define else19	568
#define p19	569
#define x19	570
#define y19	571
#define z19	572
#define comma19	573
#define semi19	574
#define opt19	575
#define key19	576
#define plus20	577
#define times20	578
#define open20	579
#define close20	580
#define num20	581
#define if20	582
#define then20	583
#define else20	584
#define p20	585
#define x20	586
#define y20	587
#define z20	588
#define comma20	589
#define semi20	590
#define opt20	591
#define key20	592
#define plus21	593
#define times21	594
#define open21	595
#define close21	596
#define num21	597
#define if21	598
#define then21	599
#define else21	600
#define p21	601
#define x21	602
#define y21	603
#define z21	604
#define comma21	605
#define semi21	606
#define opt21	607
#define key21	608
#define plus22	609
#define times22	610
#define open22	611
#define close22	612
#define num22	613
#define if22	614
#define then22	615
#define else22	616
#define p22	617
#define x22	618
#define y22	619
#define z22	620
#define comma22	621
#define semi22	622
#define opt22	623
#define key22	624
#define plus23	625
#define times23	626
#define open23	627
#define close23	628
#define num23	629
#define if23	630
#define then23	631
#define else23	632
#define p23	633
#define x23	634
#define y23	635
#define z23	636
#define comma23	637
#define semi23	638
#define opt23	639
#define key23	640
#define plus24	641
#define times24	642
#define open24	643
#define close24	644
#define num24	645
#define if24	646
#define then24	647
#define else24	648
#define p24	649
#define x24	650
#define y24	651
#define z24	652
#define comma24	653
#define semi24	654
#define opt24	655
#define key24	656
#define plus25	657
#define times25	658
#define open25	659
#define close25	660
#define num25	661
#define if25	662
#define then25	663
#define else25	664
#define p25	665
#define x25	666
#define y25	667
#define z25	668
#define comma25	669
#define semi25	670
#define opt25	671
#define key25	672
#define plus26	673
#define times26	674
#define open26	675
#define close26	676
#define num26	677
#define if26	678
#define then26	679
#define else26	680
#define p26	681
#define x26	682
#define y26	683
#define z26	684
#define comma26	685
#define semi26	686
#define opt26	687
#define key26	688
#define plus27	689
#define times27	690
#define open27	691
#define close27	692
#define num27	693
#define if27	694
#define then27	695
#define else27	696
#define p27	697
#define x27	698
#define y27	699
#define z27	700
#define comma27	701
#define semi27	702
#define opt27	703
#define key27	704
#define plus28	705
#define times28	706
#define open28	707
#define close28	708
#define num28	709
#define if28	710
#define then28	711
#define else28	712
#define p28	713
#define x28	714
#define y28	715
#define z28	716
#define comma28	717
#define semi28	718
#define opt28	719
#define key28	720
#define plus29	721
#define times29	722
#define open29	723
#define close29	724
#define num29	725
#define if29	726
#define then29	727
#define else29	728
#define p29	729
#define x29	730
#define y29	731
#define z29	732
#define comma29	733
#define semi29	734
#define opt29	735
#define key29	736
#define plus30	737
#define times30	738
#define open30	739
#define close30	740
#define num30	741
#define if30	742
#define then30	743
#define else30	744
#define p30	745
#define x30	746
#define y30	747
#define z30	748
#define comma30	749
#define semi30	750
#define opt30	751
#define key30	752
#define plus31	753
#define times31	754
#define open31	755
#define close31	756
#define num31	757
#define if31	758
#define then31	759
#define else31	760
#define p31	761
#define x31	762
#define y31	763
#define z31	764
#define comma31	765
#define semi31	766
#define opt31	767
#define key31	768
#define plus32	769
#define times32	770
#define open32	771
#define close32	772
#define num32	773
#define if32	774
#define then32	775
#define else32	776
#define p32	777
#define x32	778
#define y32	779
#define z32	780
#define comma32	781
#define semi32	782
#define opt32	783
#define key32	784
#define plus33	785
#define times33	786
#define open33	787
#define close33	788
#define num33	789
#define if33	790
#define then33	791
#define else33	792
#define p33	793
#define x33	794
#define y33	795
#define z33	796
#define comma33	797
#define semi33	798
#define opt33	799
#define key33	800
#define plus34	801
#define times34	802
#define open34	803
#define close34	804
#define num34	805
#define if34	806
#define then34	807
#define else34	808
#define p34	809
#define x34	810
#define y34	811
#define z34	812
#define comma34	813
#define semi34	814
#define opt34	815
#define key34	816
#define plus35	817
#define times35	818
#define open35	819
#define close35	820
#define num35	821
#define if35	822
#define then35	823
#define else35	824
#define p35	825
#define x35	826
#define y35	827
#define z35	828
#define comma35	829
#define semi35	830
#define opt35	831
#define key35	832
#define plus36	833
#define times36	834
#define open36	835
#define close36	836
#define num36	837
#define if36	838
#define then36	839
#define else36	840
#define p36	841
#define x36	842
#define y36	843
#define z36	844
#define comma36	845
#define semi36	846
#define opt36	847
#define key36	848
#define plus37	849
#define times37	850
#define open37	851
#define close37	852
#define num37	853
#define if37	854
#define then37	855
#define else37	856
#define p37	857
#define x37	858
#define y37	859
#define z37	860
#define comma37	861
#define semi37	862
#define opt37	863
#define key37	864
#define plus38	865
#define times38	866
#define open38	867
#define close38	868
#define num38	869
#define if38	870
#define then38	871
#define else38	872
#define p38	873
#define x38	874
#define y38	875
#define z38	876
#define comma38	877
#define semi38	878
#define opt38	879
#define key38	880
#define plus39	881
#define times39	882
#define open39	883
#define close39	884
#define num39	885
#define if39	886
#define then39	887
#define else39	888
#define p39	889
#define x39	890
#define y39	891
#define z39	892
#define comma39	893
#define semi39	894
#define opt39	895
#define key39	896
#define plus40	897
#define times40	898
#define open40	899
#define close40	900
#define num40	901
#define if40	902
#define then40	903
#define else40	904
#define p40	905
#define x40	906
#define y40	907
#define z40	908
#define comma40	909
#define semi40	910
#define opt40	911
#define key40	912
#define plus41	913
#define times41	914
#define open41	915
#define close41	916
#define num41	917
#define if41	918
#define then41	919
#define else41	920
#define p41	921
#define x41	922
#define y41	923
#define z41	924
#define comma41	925
#define semi41	926
#define opt41	927
#define key41	928
#define plus42	929
#define times42	930
#define open42	931
#define close42	932
#define num42	933
#define if42	934
#define then42	935
#define else42	936
#define p42	937
#define x42	938
#define y42	939
#define z42	940
#define comma42	941
#define semi42	942
#define opt42	943
#define key42	944
#define plus43	945
#define times43	946
#define open43	947
#define close43	948
#define num43	949
#define if43	950
#define then43	951
#define else43	952
#define p43	953
#define x43	954
#define y43	955
#define z43	956
#define comma43	957
#define semi43	958
#define opt43	959
#define key43	960
#define plus44	961
#define times44	962
#define open44	963
#define close44	964
#define num44	965
#define if44	966
#define then44	967
#define else44	968
#define p44	969
#define x44	970
#define y44	971
#define z44	972
#define comma44	973
#define semi44	974
#define opt44	975
#define key44	976
#define plus45	977
#define times45	978
#define open45	979
#define close45	980
#define num45	981
#define if45	982
#define then45	983
#define else45	984
#define p45	985
#define x45	986
#define y45	987
#define z45	988
#define comma45	989
#define semi45	990
#define opt45	991
#define key45	992
#define plus46	993
#define times46	994
#define open46	995
#define close46	996
#define num46	997
#define if46	998
#define then46	999
#define else46	1000
#define p46	1001
#define x46	1002
#define y46	1003
#define z46	1004
#define comma46	1005
#define semi46	1006
#define opt46	1007
#define key46	1008
#define plus47	1009
#define times47	1010
#define open47	1011
#define close47	1012
#define num47	1013
#define if47	1014
#define then47	1015
#define else47	1016
#define p47	1017
#define x47	1018
#define y47	1019
#define z47	1020
#define comma47	1021
#define semi47	1022
#define opt47	1023
#define key47	1024
#define plus48	1025
#define times48	1026
#define open48	1027
#define close48	1028
#define num48	1029
#define if48	1030
#define then48	1031
#define else48	1032
#define p48	1033
#define x48	1034
#define y48	1035
#define z48	1036
#define comma48	1037
#define semi48	1038
#define opt48	1039
#define key48	1040
#define plus49	1041
#define times49	1042
#define open49	1043
#define close49	1044
#define num49	1045
#define if49	1046
#define then49	1047
#define else49	1048
#define p49	1049
#define x49	1050
#define y49	1051
#define z49	1052
#define comma49	1053
#define semi49	1054
#define opt49	1055
/* Halfway point: 257 + 784 + 15 = 1056. The tables repeat one layout per group with shifted
   numbers, so whatever is traced for group 99 below can be carried to group 49 by taking 50 * 16 =
   800 from the token values. */
#define key49	1056
#define plus50	1057
#define times50	1058
#define open50	1059
#define close50	1060
#define num50	1061
#define if50	1062
#define then50	1063
#define else50	1064
#define p50	1065
#define x50	1066
#define y50	1067
#define z50	1068
#define comma50	1069
#define semi50	1070
#define opt50	1071
#define key50	1072
#define plus51	1073
#define times51	1074
#define open51	1075
#define close51	1076
#define num51	1077
#define if51	1078
#define then51	1079
#define else51	1080
#define p51	1081
#define x51	1082
#define y51	1083
#define z51	1084
#define comma51	1085
#define semi51	1086
#define opt51	1087
#define key51	1088
#define plus52	1089
#define times52	1090
#define open52	1091
#define close52	1092
#define num52	1093
#define if52	1094
#define then52	1095
#define else52	1096
#define p52	1097
#define x52	1098
#define y52	1099
#define z52	1100
#define comma52	1101
#define semi52	1102
#define opt52	1103
#define key52	1104
#define plus53	1105
#define times53	1106
#define open53	1107
#define close53	1108
#define num53	1109
#define if53	1110
#define then53	1111
#define else53	1112
#define p53	1113
#define x53	1114
#define y53	1115
#define z53	1116
#define comma53	1117
#define semi53	1118
#define opt53	1119
#define key53	1120
#define plus54	1121
#define times54	1122
#define open54	1123
#define close54	1124
#define num54	1125
#define if54	1126
#define then54	1127
#define else54	1128
#define p54	1129
#define x54	1130
#define y54	1131
#define z54	1132
#define comma54	1133
#define semi54	1134
#define opt54	1135
#define key54	1136
#define plus55	1137
#define times55	1138
#define open55	1139
#define close55	1140
#define num55	1141
#define if55	1142
#define then55	1143
#define else55	1144
#define p55	1145
#define x55	1146
#define y55	1147
#define z55	1148
#define comma55	1149
#define semi55	1150
#define opt55	1151
#define key55	1152
#define plus56	1153
#define times56	1154
#define open56	1155
#define close56	1156
#define num56	1157
#define if56	1158
#define then56	1159
#define else56	1160
#define p56	1161
#define x56	1162
#define y56	1163
#define z56	1164
#define comma56	1165
#define semi56	1166
#define opt56	1167
#define key56	1168
#define plus57	1169
#define times57	1170
#define open57	1171
#define close57	1172
#define num57	1173
#define if57	1174
#define then57	1175
#define else57	1176
#define p57	1177
#define x57	1178
#define y57	1179
#define z57	1180
#define comma57	1181
#define semi57	1182
#define opt57	1183
#define key57	1184
#define plus58	1185
#define times58	1186
#define open58	1187
#define close58	1188
#define num58	1189
#define if58	1190
#define then58	1191
#define else58	1192
#define p58	1193
#define x58	1194
#define y58	1195
#define z58	1196
#define comma58	1197
#define semi58	1198
#define opt58	1199
#define key58	1200
#define plus59	1201
#define times59	1202
#define open59	1203
#define close59	1204
#define num59	1205
#define if59	1206
#define then59	1207
#define else59	1208
#define p59	1209
#define x59	1210
#define y59	1211
#define z59	1212
#define comma59	1213
#define semi59	1214
#define opt59	1215
#define key59	1216
#define plus60	1217
#define times60	1218
#define open60	1219
#define close60	1220
#define num60	1221
#define if60	1222
#define then60	1223
#define else60	1224
#define p60	1225
#define x60	1226
#define y60	1227
#define z60	1228
#define comma60	1229
#define semi60	1230
#define opt60	1231
#define key60	1232
#define plus61	1233
#define times61	1234
#define open61	1235
#define close61	1236
#define num61	1237
#define if61	1238
#define then61	1239
#define else61	1240
#define p61	1241
#define x61	1242
#define y61	1243
#define z61	1244
#define comma61	1245
#define semi61	1246
#define opt61	1247
#define key61	1248
#define plus62	1249
#define times62	1250
#define open62	1251
#define close62	1252
#define num62	1253
#define if62	1254
#define then62	1255
#define else62	1256
#define p62	1257
#define x62	1258
#define y62	1259
#define z62	1260
#define comma62	1261
#define semi62	1262
#define opt62	1263
#define key62	1264
#define plus63	1265
#define times63	1266
#define open63	1267
#define close63	1268
#define num63	1269
#define if63	1270
#define then63	1271
#define else63	1272
#define p63	1273
#define x63	1274
#define y63	1275
#define z63	1276
#define comma63	1277
#define semi63	1278
#define opt63	1279
#define key63	1280
#define plus64	1281
#define times64	1282
#define open64	1283
#define close64	1284
#define num64	1285
#define if64	1286
#define then64	1287
#define else64	1288
#define p64	1289
#define x64	1290
#define y64	1291
#define z64	1292
#define comma64	1293
#define semi64	1294
#define opt64	1295
#define key64	1296
#define plus65	1297
#define times65	1298
#define open65	1299
#define close65	1300
#define num65	1301
#define if65	1302
#define then65	1303
#define else65	1304
#define p65	1305
#define x65	1306
#define y65	1307
#define z65	1308
#define comma65	1309
#define semi65	1310
#define opt65	1311
#define key65	1312
#define plus66	1313
#define times66	1314
#define open66	1315
#define close66	1316
#define num66	1317
#define if66	1318
#define then66	1319
#define else66	1320
#define p66	1321
#define x66	1322
#define y66	1323
#define z66	1324
#define comma66	1325
#define semi66	1326
#define opt66	1327
#define key66	1328
#define plus67	1329
#define times67	1330
#define open67	1331
#define close67	1332
#define num67	1333
#define if67	1334
#define then67	1335
#define else67	1336
#define p67	1337
#define x67	1338
#define y67	1339
#define z67	1340
#define comma67	1341
#define semi67	1342
#define opt67	1343
#define key67	1344
#define plus68	1345
#define times68	1346
#define open68	1347
#define close68	1348
#define num68	1349
#define if68	1350
#define then68	1351
#define else68	1352
#define p68	1353
#define x68	1354
#define y68	1355
#define z68	1356
#define comma68	1357
#define semi68	1358
#define opt68	1359
#define key68	1360
#define plus69	1361
#define times69	1362
#define open69	1363
#define close69	1364
#define num69	1365
#define if69	1366
#define then69	1367
#define else69	1368
#define p69	1369
#define x69	1370
#define y69	1371
#define z69	1372
#define comma69	1373
#define semi69	1374
#define opt69	1375
#define key69	1376
#define plus70	1377
#define times70	1378
#define open70	1379
#define close70	1380
#define num70	1381
#define if70	1382
#define then70	1383
#define else70	1384
#define p70	1385
#define x70	1386
#define y70	1387
#define z70	1388
#define comma70	1389
#define semi70	1390
#define opt70	1391
#define key70	1392
#define plus71	1393
#define times71	1394
#define open71	1395
#define close71	1396
#define num71	1397
#define if71	1398
#define then71	1399
#define else71	1400
#define p71	1401
#define x71	1402
#define y71	1403
#define z71	1404
#define comma71	1405
#define semi71	1406
#define opt71	1407
#define key71	1408
#define plus72	1409
#define times72	1410
#define open72	1411
#define close72	1412
#define num72	1413
#define if72	1414
#define then72	1415
#define else72	1416
#define p72	1417
#define x72	1418
#define y72	1419
#define z72	1420
#define comma72	1421
#define semi72	1422
#define opt72	1423
#define key72	1424
#define plus73	1425
#define times73	1426
#define open73	1427
#define close73	1428
#define num73	1429
#define if73	1430
#define then73	1431
#define else73	1432
#define p73	1433
#define x73	1434
#define y73	1435
#define z73	1436
#define comma73	1437
#define semi73	1438
#define opt73	1439
#define key73	1440
#define plus74	1441
#define times74	1442
#define open74	1443
#define close74	1444
#define num74	1445
#define if74	1446
#define then74	1447
#define else74	1448
#define p74	1449
#define x74	1450
#define y74	1451
#define z74	1452
#define comma74	1453
#define semi74	1454
#define opt74	1455
#define key74	1456
#define plus75	1457
#define times75	1458
#define open75	1459
#define close75	1460
#define num75	1461
#define if75	1462
#define then75	1463
#define else75	1464
#define p75	1465
#define x75	1466
#define y75	1467
#define z75	1468
#define comma75	1469
#define semi75	1470
#define opt75	1471
#define key75	1472
#define plus76	1473
#define times76	1474
#define open76	1475
#define close76	1476
#define num76	1477
#define if76	1478
#define then76	1479
#define else76	1480
#define p76	1481
#define x76	1482
#define y76	1483
#define z76	1484
#define comma76	1485
#define semi76	1486
#define opt76	1487
#define key76	1488
#define plus77	1489
#define times77	1490
#define open77	1491
#define close77	1492
#define num77	1493
#define if77	1494
#define then77	1495
#define else77	1496
#define p77	1497
#define x77	1498
#define y77	1499
#define z77	1500
#define comma77	1501
#define semi77	1502
#define opt77	1503
#define key77	1504
#define plus78	1505
#define times78	1506
#define open78	1507
#define close78	1508
#define num78	1509
#define if78	1510
#define then78	1511
#define else78	1512
#define p78	1513
#define x78	1514
#define y78	1515
#define z78	1516
#define comma78	1517
#define semi78	1518
#define opt78	1519
#define key78	1520
#define plus79	1521
#define times79	1522
#define open79	1523
#define close79	1524
#define num79	1525
#define if79	1526
#define then79	1527
#define else79	1528
#define p79	1529
#define x79	1530
#define y79	1531
#define z79	1532
#define comma79	1533
#define semi79	1534
#define opt79	1535
#define key79	1536
#define plus80	1537
#define times80	1538
#define open80	1539
#define close80	1540
#define num80	1541
#define if80	1542
#define then80	1543
#define else80	1544
#define p80	1545
#define x80	1546
#define y80	1547
#define z80	1548
#define comma80	1549
#define semi80	1550
#define opt80	1551
#define key80	1552
#define plus81	1553
#define times81	1554
#define open81	1555
#define close81	1556
#define num81	1557
#define if81	1558
#define then81	1559
#define else81	1560
#define p81	1561
#define x81	1562
#define y81	1563
#define z81	1564
#define comma81	1565
#define semi81	1566
#define opt81	1567
#define key81	1568
#define plus82	1569
#define times82	1570
#define open82	1571
#define close82	1572
#define num82	1573
#define if82	1574
#define then82	1575
#define else82	1576
#define p82	1577
#define x82	1578
#define y82	1579
#define z82	1580
#define comma82	1581
#define semi82	1582
#define opt82	1583
#define key82	1584
#define plus83	1585
#define times83	1586
#define open83	1587
#define close83	1588
#define num83	1589
#define if83	1590
#define then83	1591
#define else83	1592
#define p83	1593
#define x83	1594
#define y83	1595
#define z83	1596
#define comma83	1597
#define semi83	1598
#define opt83	1599
#define key83	1600
#define plus84	1601
#define times84	1602
#define open84	1603
#define close84	1604
#define num84	1605
#define if84	1606
#define then84	1607
#define else84	1608
#define p84	1609
#define x84	1610
#define y84	1611
#define z84	1612
#define comma84	1613
#define semi84	1614
#define opt84	1615
#define key84	1616
#define plus85	1617
#define times85	1618
#define open85	1619
#define close85	1620
#define num85	1621
#define if85	1622
#define then85	1623
#define else85	1624
#define p85	1625
#define x85	1626
#define y85	1627
#define z85	1628
#define comma85	1629
#define semi85	1630
#define opt85	1631
#define key85	1632
#define plus86	1633
#define times86	1634
#define open86	1635
#define close86	1636
#define num86	1637
#define if86	1638
#define then86	1639
#define else86	1640
#define p86	1641
#define x86	1642
#define y86	1643
#define z86	1644
#define comma86	1645
#define semi86	1646
#define opt86	1647
#define key86	1648
#define plus87	1649
#define times87	1650
#define open87	1651
#define close87	1652
#define num87	1653
#define if87	1654
#define then87	1655
#define else87	1656
#define p87	1657
#define x87	1658
#define y87	1659
#define z87	1660
#define comma87	1661
#define semi87	1662
#define opt87	1663
#define key87	1664
#define plus88	1665
#define times88	1666
#define open88	1667
#define close88	1668
#define num88	1669
#define if88	1670
#define then88	1671
#define else88	1672
#define p88	1673
#define x88	1674
#define y88	1675
#define z88	1676
#define comma88	1677
#define semi88	1678
#define opt88	1679
#define key88	1680
#define plus89	1681
#define times89	1682
#define open89	1683
#define close89	1684
#define num89	1685
#define if89	1686
#define then89	1687
#define else89	1688
#define p89	1689
#define x89	1690
#define y89	1691
#define z89	1692
#define comma89	1693
#define semi89	1694
#define opt89	1695
#define key89	1696
#define plus90	1697
#define times90	1698
#define open90	1699
#define close90	1700
#define num90	1701
#define if90	1702
#define then90	1703
#define else90	1704
#define p90	1705
#define x90	1706
#define y90	1707
#define z90	1708
#define comma90	1709
#define semi90	1710
#define opt90	1711
#define key90	1712
#define plus91	1713
#define times91	1714
#define open91	1715
#define close91	1716
#define num91	1717
#define if91	1718
#define then91	1719
#define else91	1720
#define p91	1721
#define x91	1722
#define y91	1723
#define z91	1724
#define comma91	1725
#define semi91	1726
#define opt91	1727
#define key91	1728
#define plus92	1729
#define times92	1730
#define open92	1731
#define close92	1732
#define num92	1733
#define if92	1734
#define then92	1735
#define else92	1736
#define p92	1737
#define x92	1738
#define y92	1739
#define z92	1740
#define comma92	1741
#define semi92	1742
#define opt92	1743
#define key92	1744
#define plus93	1745
#define times93	1746
#define open93	1747
#define close93	1748
#define num93	1749
#define if93	1750
#define then93	1751
#define else93	1752
#define p93	1753
#define x93	1754
#define y93	1755
#define z93	1756
#define comma93	1757
#define semi93	1758
#define opt93	1759
#define key93	1760
#define plus94	1761
#define times94	1762
#define open94	1763
#define close94	1764
#define num94	1765
#define if94	1766
#define then94	1767
#define else94	1768
#define p94	1769
#define x94	1770
#define y94	1771
#define z94	1772
#define comma94	1773
#define semi94	1774
#define opt94	1775
#define key94	1776
#define plus95	1777
#define times95	1778
#define open95	1779
#define close95	1780
#define num95	1781
#define if95	1782
#define then95	1783
#define else95	1784
#define p95	1785
#define x95	1786
#define y95	1787
#define z95	1788
#define comma95	1789
#define semi95	1790
#define opt95	1791
#define key95	1792
#define plus96	1793
#define times96	1794
#define open96	1795
#define close96	1796
#define num96	1797
#define if96	1798
#define then96	1799
#define else96	1800
#define p96	1801
#define x96	1802
#define y96	1803
#define z96	1804
#define comma96	1805
#define semi96	1806
#define opt96	1807
#define key96	1808
#define plus97	1809
#define times97	1810
#define open97	1811
#define close97	1812
#define num97	1813
#define if97	1814
#define then97	1815
#define else97	1816
#define p97	1817
#define x97	1818
#define y97	1819
#define z97	1820
#define comma97	1821
#define semi97	1822
#define opt97	1823
#define key97	1824
#define plus98	1825
#define times98	1826
#define open98	1827
#define close98	1828
#define num98	1829
#define if98	1830
#define then98	1831
#define else98	1832
#define p98	1833
#define x98	1834
#define y98	1835
#define z98	1836
#define comma98	1837
#define semi98	1838
#define opt98	1839
#define key98	1840
/* plus99 and times99 share their treatment in the tables. In states 203 and 204, which stand after
   a complete expr99 with an operator and a second expr99, both tokens are shifted, so a chain of
   operators groups to the right and neither operator binds tighter. */
#define plus99	1841
#define times99	1842
#define open99	1843
#define close99	1844
/* num99 makes the shortest trace. In the start state it is the fourth entry of the list at
   yyact[500], which leads to state 4586, and that state reduces by rule 4586 - 2599 = 1987, a rule
   of length 1 that builds expr99. */
#define num99	1845
#define if99	1846
#define then99	1847
/* else99 is found at yyact[9001] and its action, -801, just before it at 9000. State 601 uses this
   list: it shifts to state 800 on 1848 and otherwise reduces by rule 2008, the four-symbol form of
   the if statement. */
#define else99	1848
#define p99	1849
#define x99	1850
#define y99	1851
#define z99	1852
#define comma99	1853
/* semi99 completes a statement after an expression: state 2596 holds 1854 at yyact[1027] with the
   action -4590, a shift to state 4589, which reduces by rule 1990 and pops two entries. */
#define semi99	1854
#define opt99	1855
/* key99 is the highest token value, 1856, so the 1600 names fill 257 to 1856 without a gap. It
   heads the start state's list, and its action, -1, is the shift to state 0, since ~(-1) is 0. */
#define key99	1856
#line 2 "etc/yyparse.c"
/* Table-driven LALR(1) parser (C). The generator copies this prototype into the parser
   file in three stages: this first stage comes before the user's declarations, the second
   after the parse tables (it holds the actions), the third ends the file. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifndef YYDEBUG
/* With 0 the name tables, the number maps and the trace helpers are left out, and YYTRACE expands
   to nothing. Defining YYDEBUG as non-zero before this point compiles them in, but a trace is
   still printed only while yydebug is non-zero at run time. */
#define YYDEBUG 0
#endif
/* The scanner is supplied from outside. It returns one token per call and leaves that token's
   value in yylval before it returns. A result of 0 or below counts as the end of the input,
   because yyread turns negative numbers into 0. */
int yylex(void);
/* Called with a fixed message for a syntax error, a full stack or failed memory. It returns to the
   parser, which then goes on with recovery or ends the parse by itself, so the function need not
   stop the program. */
void yyerror(const char *message);
/* The result is 0 for accepted input and 1 for a parse given up. State is kept in global
   variables, so two parses can't run at once, and a call made from inside an action would reset
   the lookahead and error count of the outer parse. */
int yyparse(void);
/* Declared here, ahead of the definitions further down, so that code placed between the tables and
   the parser can already read the error count or switch the trace on. */
extern int yynerrs, yydebug;
/* The lookahead and the recovery counter are visible outside yyparse because the macros yyerrok,
   yyclearin and YYRECOVERING work on them directly. */
extern int yychar, yyerrflag;
#ifndef YYSTYPE
/* The default value type is int. A larger type, such as a union, can be set by defining YYSTYPE
   first. The parser copies values by assignment and moves them with realloc, so the type has to
   survive a plain byte copy. */
#define YYSTYPE int
#endif
/* yylval belongs to the token in yychar. The shift step copies it into yyval, so nothing may
   overwrite it between reading a token and shifting it, which is why the two-token lookahead puts
   it back after reading further. */
extern YYSTYPE yylval;
/* Default action by state, for states below YYNDEF, used once the token was not found in the
   state's yyact list. A value of 0 or more is a rule to reduce by. A negative value d means the
   default depends on the token, and ~d is where its pairs start in yyex. State 203 holds 2009, a
   plain rule. State 0 holds -1, so its pairs begin at yyex[0]. */
static short yydef[] = {
	  -1,   -5,   -9,  -13,  -17,  -21,  -25,  -29,  -33,  -37, 
	 -41,  -45,  -49,  -53,  -57,  -61,  -65,  -69,  -73,  -77, 
	 -81,  -85,  -89,  -93,  -97, -101, -105, -109, -113, -117, 
	-121, -125, -129, -133, -137, -141, -145, -149, -153, -157, 
	-161, -165, -169, -173, -177, -181, -185, -189, -193, -197, 
	-201, -205, -209, -213, -217, -221, -225, -229, -233, -237, 
	-241, -245, -249, -253, -257, -261, -265, -269, -273, -277, 
	-281, -285, -289, -293, -297, -301, -305, -309, -313, -317, 
	-321, -325, -329, -333, -337, -341, -345, -349, -353, -357, 
	-361, -365, -369, -373, -377, -381, -385, -389, -393, -397, 
	-401, -405, -409, -413, -417, -421, -425, -429, -433, -437, 
	-441, -445, -449, -453, -457, -461, -465, -469, -473, -477, 
	-481, -485, -489, -493, -497, -501, -505, -509, -513, -517, 
	-521, -525, -529, -533, -537, -541, -545, -549, -553, -557, 
	-561, -565, -569, -573, -577, -581, -585, -589, -593, -597, 
	-601, -605, -609, -613, -617, -621, -625, -629, -633, -637, 
	-641, -645, -649, -653, -657, -661, -665, -669, -673, -677, 
	-681, -685, -689, -693, -697, -701, -705, -709, -713, -717, 
	-721, -725, -729, -733, -737, -741, -745, -749, -753, -757, 
	-761, -765, -769, -773, -777, -781, -785, -789, -793, -797, 
	-801, -805, -809, 2009, 2010, -813, -817, 2015, 2016, -821, 
	-825, 2021, 2022, -829, -833, 2027, 2028, -837, -841, 2033, 
	2034, -845, -849, 2039, 2040, -853, -857, 2045, 2046, -861, 
	-865, 2051, 2052, -869, -873, 2057, 2058, -877, -881, 2063, 
	2064, -885, -889, 2069, 2070, -893, -897, 2075, 2076, -901, 
	-905, 2081, 2082, -909, -913, 2087, 2088, -917, -921, 2093, 
	2094, -925, -929, 2099, 2100, -933, -937, 2105, 2106, -941, 
	-945, 2111, 2112, -949, -953, 2117, 2118, -957, -961, 2123, 
	2124, -965, -969, 2129, 2130, -973, -977, 2135, 2136, -981, 
	-985, 2141, 2142, -989, -993, 2147, 2148, -997, -1001, 2153, 
	2154, -1005, -1009, 2159, 2160, -1013, -1017, 2165, 2166, -1021, 
	-1025, 2171, 2172, -1029, -1033, 2177, 2178, -1037, -1041, 2183, 
	2184, -1045, -1049, 2189, 2190, -1053, -1057, 2195, 2196, -1061, 
	-1065, 2201, 2202, -1069, -1073, 2207, 2208, -1077, -1081, 2213, 
	2214, -1085, -1089, 2219, 2220, -1093, -1097, 2225, 2226, -1101, 
	-1105, 2231, 2232, -1109, -1113, 2237, 2238, -1117, -1121, 2243, 
	2244, -1125, -1129, 2249, 2250, -1133, -1137, 2255, 2256, -1141, 
	-1145, 2261, 2262, -1149, -1153, 2267, 2268, -1157, -1161, 2273, 
	2274, -1165, -1169, 2279, 2280, -1173, -1177, 2285, 2286, -1181, 
	-1185, 2291, 2292, -1189, -1193, 2297, 2298, -1197, -1201, 2303, 
	2304, -1205, -1209, 2309, 2310, -1213, -1217, 2315, 2316, -1221, 
	-1225, 2321, 2322, -1229, -1233, 2327, 2328, -1237, -1241, 2333, 
	2334, -1245, -1249, 2339, 2340, -1253, -1257, 2345, 2346, -1261, 
	-1265, 2351, 2352, -1269, -1273, 2357, 2358, -1277, -1281, 2363, 
	2364, -1285, -1289, 2369, 2370, -1293, -1297, 2375, 2376, -1301, 
	-1305, 2381, 2382, -1309, -1313, 2387, 2388, -1317, -1321, 2393, 
	2394, -1325, -1329, 2399, 2400, -1333, -1337, 2405, 2406, -1341, 
	-1345, 2411, 2412, -1349, -1353, 2417, 2418, -1357, -1361, 2423, 
	2424, -1365, -1369, 2429, 2430, -1373, -1377, 2435, 2436, -1381, 
	-1385, 2441, 2442, -1389, -1393, 2447, 2448, -1397, -1401, 2453, 
	2454, -1405, -1409, 2459, 2460, -1413, -1417, 2465, 2466, -1421, 
	-1425, 2471, 2472, -1429, -1433, 2477, 2478, -1437, -1441, 2483, 
	2484, -1445, -1449, 2489, 2490, -1453, -1457, 2495, 2496, -1461, 
	-1465, 2501, 2502, -1469, -1473, 2507, 2508, -1477, -1481, 2513, 
	2514, -1485, -1489, 2519, 2520, -1493, -1497, 2525, 2526, -1501, 
	-1505, 2531, 2532, -1509, -1513, 2537, 2538, -1517, -1521, 2543, 
	2544, -1525, -1529, 2549, 2550, -1533, -1537, 2555, 2556, -1541, 
	-1545, 2561, 2562, -1549, -1553, 2567, 2568, -1557, -1561, 2573, 
	2574, -1565, -1569, 2579, 2580, -1573, -1577, 2585, 2586, -1581, 
	-1585, 2591, 2592, -1589, -1593, 2597, 2598, -1597, -1601, 2603, 
	2604, 2008, 2014, 2020, 2026, 2032, 2038, 2044, 2050, 2056, 
	2062, 2068, 2074, 2080, 2086, 2092, 2098, 2104, 2110, 2116, 
	2122, 2128, 2134, 2140, 2146, 2152, 2158, 2164, 2170, 2176, 
	2182, 2188, 2194, 2200, 2206, 2212, 2218, 2224, 2230, 2236, 
	2242, 2248, 2254, 2260, 2266, 2272, 2278, 2284, 2290, 2296, 
	2302, 2308, 2314, 2320, 2326, 2332, 2338, 2344, 2350, 2356, 
	2362, 2368, 2374, 2380, 2386, 2392, 2398, 2404, 2410, 2416, 
	2422, 2428, 2434, 2440, 2446, 2452, 2458, 2464, 2470, 2476, 
	2482, 2488, 2494, 2500, 2506, 2512, 2518, 2524, 2530, 2536, 
	2542, 2548, 2554, 2560, 2566, 2572, 2578, 2584, 2590, 2596, 2602
};
/* Token and action pairs for defaults that depend on the token. A run ends with the token -1,
   whose action serves for everything not named before it, and 1 there means error. State 0 reads
   1845, 2006, -1, 1: reduce by rule 2006 on num99, otherwise fail. State 100 reads 0, 0, -1, 1
   from index 400: accept at the end of the input, otherwise fail. */
static short yyex[] = {
	1845, 2006,   -1,    1, 1829, 2012,   -1,    1, 1813, 2018, 
	  -1,    1, 1797, 2024,   -1,    1, 1781, 2030,   -1,    1, 
	1765, 2036,   -1,    1, 1749, 2042,   -1,    1, 1733, 2048, 
	  -1,    1, 1717, 2054,   -1,    1, 1701, 2060,   -1,    1, 
	1685, 2066,   -1,    1, 1669, 2072,   -1,    1, 1653, 2078, 
	  -1,    1, 1637, 2084,   -1,    1, 1621, 2090,   -1,    1, 
	1605, 2096,   -1,    1, 1589, 2102,   -1,    1, 1573, 2108, 
	  -1,    1, 1557, 2114,   -1,    1, 1541, 2120,   -1,    1, 
	1525, 2126,   -1,    1, 1509, 2132,   -1,    1, 1493, 2138, 
	  -1,    1, 1477, 2144,   -1,    1, 1461, 2150,   -1,    1, 
	1445, 2156,   -1,    1, 1429, 2162,   -1,    1, 1413, 2168, 
	  -1,    1, 1397, 2174,   -1,    1, 1381, 2180,   -1,    1, 
	1365, 2186,   -1,    1, 1349, 2192,   -1,    1, 1333, 2198, 
	  -1,    1, 1317, 2204,   -1,    1, 1301, 2210,   -1,    1, 
	1285, 2216,   -1,    1, 1269, 2222,   -1,    1, 1253, 2228, 
	  -1,    1, 1237, 2234,   -1,    1, 1221, 2240,   -1,    1, 
	1205, 2246,   -1,    1, 1189, 2252,   -1,    1, 1173, 2258, 
	  -1,    1, 1157, 2264,   -1,    1, 1141, 2270,   -1,    1, 
	1125, 2276,   -1,    1, 1109, 2282,   -1,    1, 1093, 2288, 
	  -1,    1, 1077, 2294,   -1,    1, 1061, 2300,   -1,    1, 
	1045, 2306,   -1,    1, 1029, 2312,   -1,    1, 1013, 2318, 
	  -1,    1,  997, 2324,   -1,    1,  981, 2330,   -1,    1, 
	 965, 2336,   -1,    1,  949, 2342,   -1,    1,  933, 2348, 
	  -1,    1,  917, 2354,   -1,    1,  901, 2360,   -1,    1, 
	 885, 2366,   -1,    1,  869, 2372,   -1,    1,  853, 2378, 
	  -1,    1,  837, 2384,   -1,    1,  821, 2390,   -1,    1, 
	 805, 2396,   -1,    1,  789, 2402,   -1,    1,  773, 2408, 
	  -1,    1,  757, 2414,   -1,    1,  741, 2420,   -1,    1, 
	 725, 2426,   -1,    1,  709, 2432,   -1,    1,  693, 2438, 
	  -1,    1,  677, 2444,   -1,    1,  661, 2450,   -1,    1, 
	 645, 2456,   -1,    1,  629, 2462,   -1,    1,  613, 2468, 
	  -1,    1,  597, 2474,   -1,    1,  581, 2480,   -1,    1, 
	 565, 2486,   -1,    1,  549, 2492,   -1,    1,  533, 2498, 
	  -1,    1,  517, 2504,   -1,    1,  501, 2510,   -1,    1, 
	 485, 2516,   -1,    1,  469, 2522,   -1,    1,  453, 2528, 
	  -1,    1,  437, 2534,   -1,    1,  421, 2540,   -1,    1, 
	 405, 2546,   -1,    1,  389, 2552,   -1,    1,  373, 2558, 
	  -1,    1,  357, 2564,   -1,    1,  341, 2570,   -1,    1, 
	 325, 2576,   -1,    1,  309, 2582,   -1,    1,  293, 2588, 
	  -1,    1,  277, 2594,   -1,    1,  261, 2600,   -1,    1, 
	   0,    0,   -1,    1, 1845, 2006,   -1,    1, 1829, 2012, 
	  -1,    1, 1813, 2018,   -1,    1, 1797, 2024,   -1,    1, 
	1781, 2030,   -1,    1, 1765, 2036,   -1,    1, 1749, 2042, 
	  -1,    1, 1733, 2048,   -1,    1, 1717, 2054,   -1,    1, 
	1701, 2060,   -1,    1, 1685, 2066,   -1,    1, 1669, 2072, 
	  -1,    1, 1653, 2078,   -1,    1, 1637, 2084,   -1,    1, 
	1621, 2090,   -1,    1, 1605, 2096,   -1,    1, 1589, 2102, 
	  -1,    1, 1573, 2108,   -1,    1, 1557, 2114,   -1,    1, 
	1541, 2120,   -1,    1, 1525, 2126,   -1,    1, 1509, 2132, 
	  -1,    1, 1493, 2138,   -1,    1, 1477, 2144,   -1,    1, 
	1461, 2150,   -1,    1, 1445, 2156,   -1,    1, 1429, 2162, 
	  -1,    1, 1413, 2168,   -1,    1, 1397, 2174,   -1,    1, 
	1381, 2180,   -1,    1, 1365, 2186,   -1,    1, 1349, 2192, 
	  -1,    1, 1333, 2198,   -1,    1, 1317, 2204,   -1,    1, 
	1301, 2210,   -1,    1, 1285, 2216,   -1,    1, 1269, 2222, 
	  -1,    1, 1253, 2228,   -1,    1, 1237, 2234,   -1,    1, 
	1221, 2240,   -1,    1, 1205, 2246,   -1,    1, 1189, 2252, 
	  -1,    1, 1173, 2258,   -1,    1, 1157, 2264,   -1,    1, 
	1141, 2270,   -1,    1, 1125, 2276,   -1,    1, 1109, 2282, 
	  -1,    1, 1093, 2288,   -1,    1, 1077, 2294,   -1,    1, 
	1061, 2300,   -1,    1, 1045, 2306,   -1,    1, 1029, 2312, 
	  -1,    1, 1013, 2318,   -1,    1,  997, 2324,   -1,    1, 
	 981, 2330,   -1,    1,  965, 2336,   -1,    1,  949, 2342, 
	  -1,    1,  933, 2348,   -1,    1,  917, 2354,   -1,    1, 
	 901, 2360,   -1,    1,  885, 2366,   -1,    1,  869, 2372, 
	  -1,    1,  853, 2378,   -1,    1,  837, 2384,   -1,    1, 
	 821, 2390,   -1,    1,  805, 2396,   -1,    1,  789, 2402, 
	  -1,    1,  773, 2408,   -1,    1,  757, 2414,   -1,    1, 
	 741, 2420,   -1,    1,  725, 2426,   -1,    1,  709, 2432, 
	  -1,    1,  693, 2438,   -1,    1,  677, 2444,   -1,    1, 
	 661, 2450,   -1,    1,  645, 2456,   -1,    1,  629, 2462, 
	  -1,    1,  613, 2468,   -1,    1,  597, 2474,   -1,    1, 
	 581, 2480,   -1,    1,  565, 2486,   -1,    1,  549, 2492, 
	  -1,    1,  533, 2498,   -1,    1,  517, 2504,   -1,    1, 
	 501, 2510,   -1,    1,  485, 2516,   -1,    1,  469, 2522, 
	  -1,    1,  453, 2528,   -1,    1,  437, 2534,   -1,    1, 
	 421, 2540,   -1,    1,  405, 2546,   -1,    1,  389, 2552, 
	  -1,    1,  373, 2558,   -1,    1,  357, 2564,   -1,    1, 
	 341, 2570,   -1,    1,  325, 2576,   -1,    1,  309, 2582, 
	  -1,    1,  293, 2588,   -1,    1,  277, 2594,   -1,    1, 
	 261, 2600,   -1,    1, 1844, 2005,   -1,    1, 1845, 2006, 
	  -1,    1, 1828, 2011,   -1,    1, 1829, 2012,   -1,    1, 
	1812, 2017,   -1,    1, 1813, 2018,   -1,    1, 1796, 2023, 
	  -1,    1, 1797, 2024,   -1,    1, 1780, 2029,   -1,    1, 
	1781, 2030,   -1,    1, 1764, 2035,   -1,    1, 1765, 2036, 
	  -1,    1, 1748, 2041,   -1,    1, 1749, 2042,   -1,    1, 
	1732, 2047,   -1,    1, 1733, 2048,   -1,    1, 1716, 2053, 
	  -1,    1, 1717, 2054,   -1,    1, 1700, 2059,   -1,    1, 
	1701, 2060,   -1,    1, 1684, 2065,   -1,    1, 1685, 2066, 
	  -1,    1, 1668, 2071,   -1,    1, 1669, 2072,   -1,    1, 
	1652, 2077,   -1,    1, 1653, 2078,   -1,    1, 1636, 2083, 
	  -1,    1, 1637, 2084,   -1,    1, 1620, 2089,   -1,    1, 
	1621, 2090,   -1,    1, 1604, 2095,   -1,    1, 1605, 2096, 
	  -1,    1, 1588, 2101,   -1,    1, 1589, 2102,   -1,    1, 
	1572, 2107,   -1,    1, 1573, 2108,   -1,    1, 1556, 2113, 
	  -1,    1, 1557, 2114,   -1,    1, 1540, 2119,   -1,    1, 
	1541, 2120,   -1,    1, 1524, 2125,   -1,    1, 1525, 2126, 
	  -1,    1, 1508, 2131,   -1,    1, 1509, 2132,   -1,    1, 
	1492, 2137,   -1,    1, 1493, 2138,   -1,    1, 1476, 2143, 
	  -1,    1, 1477, 2144,   -1,    1, 1460, 2149,   -1,    1, 
	1461, 2150,   -1,    1, 1444, 2155,   -1,    1, 1445, 2156, 
	  -1,    1, 1428, 2161,   -1,    1, 1429, 2162,   -1,    1, 
	1412, 2167,   -1,    1, 1413, 2168,   -1,    1, 1396, 2173, 
	  -1,    1, 1397, 2174,   -1,    1, 1380, 2179,   -1,    1, 
	1381, 2180,   -1,    1, 1364, 2185,   -1,    1, 1365, 2186, 
	  -1,    1, 1348, 2191,   -1,    1, 1349, 2192,   -1,    1, 
	1332, 2197,   -1,    1, 1333, 2198,   -1,    1, 1316, 2203, 
	  -1,    1, 1317, 2204,   -1,    1, 1300, 2209,   -1,    1, 
	1301, 2210,   -1,    1, 1284, 2215,   -1,    1, 1285, 2216, 
	  -1,    1, 1268, 2221,   -1,    1, 1269, 2222,   -1,    1, 
	1252, 2227,   -1,    1, 1253, 2228,   -1,    1, 1236, 2233, 
	  -1,    1, 1237, 2234,   -1,    1, 1220, 2239,   -1,    1, 
	1221, 2240,   -1,    1, 1204, 2245,   -1,    1, 1205, 2246, 
	  -1,    1, 1188, 2251,   -1,    1, 1189, 2252,   -1,    1, 
	1172, 2257,   -1,    1, 1173, 2258,   -1,    1, 1156, 2263, 
	  -1,    1, 1157, 2264,   -1,    1, 1140, 2269,   -1,    1, 
	1141, 2270,   -1,    1, 1124, 2275,   -1,    1, 1125, 2276, 
	  -1,    1, 1108, 2281,   -1,    1, 1109, 2282,   -1,    1, 
	1092, 2287,   -1,    1, 1093, 2288,   -1,    1, 1076, 2293, 
	  -1,    1, 1077, 2294,   -1,    1, 1060, 2299,   -1,    1, 
	1061, 2300,   -1,    1, 1044, 2305,   -1,    1, 1045, 2306, 
	  -1,    1, 1028, 2311,   -1,    1, 1029, 2312,   -1,    1, 
	1012, 2317,   -1,    1, 1013, 2318,   -1,    1,  996, 2323, 
	  -1,    1,  997, 2324,   -1,    1,  980, 2329,   -1,    1, 
	 981, 2330,   -1,    1,  964, 2335,   -1,    1,  965, 2336, 
	  -1,    1,  948, 2341,   -1,    1,  949, 2342,   -1,    1, 
	 932, 2347,   -1,    1,  933, 2348,   -1,    1,  916, 2353, 
	  -1,    1,  917, 2354,   -1,    1,  900, 2359,   -1,    1, 
	 901, 2360,   -1,    1,  884, 2365,   -1,    1,  885, 2366, 
	  -1,    1,  868, 2371,   -1,    1,  869, 2372,   -1,    1, 
	 852, 2377,   -1,    1,  853, 2378,   -1,    1,  836, 2383, 
	  -1,    1,  837, 2384,   -1,    1,  820, 2389,   -1,    1, 
	 821, 2390,   -1,    1,  804, 2395,   -1,    1,  805, 2396, 
	  -1,    1,  788, 2401,   -1,    1,  789, 2402,   -1,    1, 
	 772, 2407,   -1,    1,  773, 2408,   -1,    1,  756, 2413, 
	  -1,    1,  757, 2414,   -1,    1,  740, 2419,   -1,    1, 
	 741, 2420,   -1,    1,  724, 2425,   -1,    1,  725, 2426, 
	  -1,    1,  708, 2431,   -1,    1,  709, 2432,   -1,    1, 
	 692, 2437,   -1,    1,  693, 2438,   -1,    1,  676, 2443, 
	  -1,    1,  677, 2444,   -1,    1,  660, 2449,   -1,    1, 
	 661, 2450,   -1,    1,  644, 2455,   -1,    1,  645, 2456, 
	  -1,    1,  628, 2461,   -1,    1,  629, 2462,   -1,    1, 
	 612, 2467,   -1,    1,  613, 2468,   -1,    1,  596, 2473, 
	  -1,    1,  597, 2474,   -1,    1,  580, 2479,   -1,    1, 
	 581, 2480,   -1,    1,  564, 2485,   -1,    1,  565, 2486, 
	  -1,    1,  548, 2491,   -1,    1,  549, 2492,   -1,    1, 
	 532, 2497,   -1,    1,  533, 2498,   -1,    1,  516, 2503, 
	  -1,    1,  517, 2504,   -1,    1,  500, 2509,   -1,    1, 
	 501, 2510,   -1,    1,  484, 2515,   -1,    1,  485, 2516, 
	  -1,    1,  468, 2521,   -1,    1,  469, 2522,   -1,    1, 
	 452, 2527,   -1,    1,  453, 2528,   -1,    1,  436, 2533, 
	  -1,    1,  437, 2534,   -1,    1,  420, 2539,   -1,    1, 
	 421, 2540,   -1,    1,  404, 2545,   -1,    1,  405, 2546, 
	  -1,    1,  388, 2551,   -1,    1,  389, 2552,   -1,    1, 
	 372, 2557,   -1,    1,  373, 2558,   -1,    1,  356, 2563, 
	  -1,    1,  357, 2564,   -1,    1,  340, 2569,   -1,    1, 
	 341, 2570,   -1,    1,  324, 2575,   -1,    1,  325, 2576, 
	  -1,    1,  308, 2581,   -1,    1,  309, 2582,   -1,    1, 
	 292, 2587,   -1,    1,  293, 2588,   -1,    1,  276, 2593, 
	  -1,    1,  277, 2594,   -1,    1,  260, 2599,   -1,    1, 
	 261, 2600,   -1,    1
};
/* Shift lists of the states, packed around a pivot m taken from yypact. Tokens run upwards from m
   in falling order, and their actions run downwards from m - 1, so the action of yyact[m + j] is
   yyact[m - 1 - j]. With m = 500, token 1856 pairs with index 499, which holds -1, and 1849 with
   index 498, which holds -4595. Shifts are stored as ~state, and being negative they also end the
   token list that lies before them. */
static short yyact[] = {
	-2103, -2706, -2104, -2714, -100, -2108, -2725, -2109, -2733,  -99, 
	-2113, -2744, -2114, -2752,  -98, -2118, -2763, -2119, -2771,  -97, 
	-2123, -2782, -2124, -2790,  -96, -2128, -2801, -2129, -2809,  -95, 
	-2133, -2820, -2134, -2828,  -94, -2138, -2839, -2139, -2847,  -93, 
	-2143, -2858, -2144, -2866,  -92, -2148, -2877, -2149, -2885,  -91, 
	-2153, -2896, -2154, -2904,  -90, -2158, -2915, -2159, -2923,  -89, 
	-2163, -2934, -2164, -2942,  -88, -2168, -2953, -2169, -2961,  -87, 
	-2173, -2972, -2174, -2980,  -86, -2178, -2991, -2179, -2999,  -85, 
	-2183, -3010, -2184, -3018,  -84, -2188, -3029, -2189, -3037,  -83, 
	-2193, -3048, -2194, -3056,  -82, -2198, -3067, -2199, -3075,  -81, 
	-2203, -3086, -2204, -3094,  -80, -2208, -3105, -2209, -3113,  -79, 
	-2213, -3124, -2214, -3132,  -78, -2218, -3143, -2219, -3151,  -77, 
	-2223, -3162, -2224, -3170,  -76, -2228, -3181, -2229, -3189,  -75, 
	-2233, -3200, -2234, -3208,  -74, -2238, -3219, -2239, -3227,  -73, 
	-2243, -3238, -2244, -3246,  -72, -2248, -3257, -2249, -3265,  -71, 
	-2253, -3276, -2254, -3284,  -70, -2258, -3295, -2259, -3303,  -69, 
	-2263, -3314, -2264, -3322,  -68, -2268, -3333, -2269, -3341,  -67, 
	-2273, -3352, -2274, -3360,  -66, -2278, -3371, -2279, -3379,  -65, 
	-2283, -3390, -2284, -3398,  -64, -2288, -3409, -2289, -3417,  -63, 
	-2293, -3428, -2294, -3436,  -62, -2298, -3447, -2299, -3455,  -61, 
	-2303, -3466, -2304, -3474,  -60, -2308, -3485, -2309, -3493,  -59, 
	-2313, -3504, -2314, -3512,  -58, -2318, -3523, -2319, -3531,  -57, 
	-2323, -3542, -2324, -3550,  -56, -2328, -3561, -2329, -3569,  -55, 
	-2333, -3580, -2334, -3588,  -54, -2338, -3599, -2339, -3607,  -53, 
	-2343, -3618, -2344, -3626,  -52, -2348, -3637, -2349, -3645,  -51, 
	-2353, -3656, -2354, -3664,  -50, -2358, -3675, -2359, -3683,  -49, 
	-2363, -3694, -2364, -3702,  -48, -2368, -3713, -2369, -3721,  -47, 
	-2373, -3732, -2374, -3740,  -46, -2378, -3751, -2379, -3759,  -45, 
	-2383, -3770, -2384, -3778,  -44, -2388, -3789, -2389, -3797,  -43, 
	-2393, -3808, -2394, -3816,  -42, -2398, -3827, -2399, -3835,  -41, 
	-2403, -3846, -2404, -3854,  -40, -2408, -3865, -2409, -3873,  -39, 
	-2413, -3884, -2414, -3892,  -38, -2418, -3903, -2419, -3911,  -37, 
	-2423, -3922, -2424, -3930,  -36, -2428, -3941, -2429, -3949,  -35, 
	-2433, -3960, -2434, -3968,  -34, -2438, -3979, -2439, -3987,  -33, 
	-2443, -3998, -2444, -4006,  -32, -2448, -4017, -2449, -4025,  -31, 
	-2453, -4036, -2454, -4044,  -30, -2458, -4055, -2459, -4063,  -29, 
	-2463, -4074, -2464, -4082,  -28, -2468, -4093, -2469, -4101,  -27, 
	-2473, -4112, -2474, -4120,  -26, -2478, -4131, -2479, -4139,  -25, 
	-2483, -4150, -2484, -4158,  -24, -2488, -4169, -2489, -4177,  -23, 
	-2493, -4188, -2494, -4196,  -22, -2498, -4207, -2499, -4215,  -21, 
	-2503, -4226, -2504, -4234,  -20, -2508, -4245, -2509, -4253,  -19, 
	-2513, -4264, -2514, -4272,  -18, -2518, -4283, -2519, -4291,  -17, 
	-2523, -4302, -2524, -4310,  -16, -2528, -4321, -2529, -4329,  -15, 
	-2533, -4340, -2534, -4348,  -14, -2538, -4359, -2539, -4367,  -13, 
	-2543, -4378, -2544, -4386,  -12, -2548, -4397, -2549, -4405,  -11, 
	-2553, -4416, -2554, -4424,  -10, -2558, -4435, -2559, -4443,   -9, 
	-2563, -4454, -2564, -4462,   -8, -2568, -4473, -2569, -4481,   -7, 
	-2573, -4492, -2574, -4500,   -6, -2578, -4511, -2579, -4519,   -5, 
	-2583, -4530, -2584, -4538,   -4, -2588, -4549, -2589, -4557,   -3, 
	-2593, -4568, -2594, -4576,   -2, -2598, -4587, -2599, -4595,   -1, 
	1856, 1849, 1846, 1845, 1843, 1840, 1833, 1830, 1829, 1827, 
	1824, 1817, 1814, 1813, 1811, 1808, 1801, 1798, 1797, 1795, 
	1792, 1785, 1782, 1781, 1779, 1776, 1769, 1766, 1765, 1763, 
	1760, 1753, 1750, 1749, 1747, 1744, 1737, 1734, 1733, 1731, 
	1728, 1721, 1718, 1717, 1715, 1712, 1705, 1702, 1701, 1699, 
	1696, 1689, 1686, 1685, 1683, 1680, 1673, 1670, 1669, 1667, 
	1664, 1657, 1654, 1653, 1651, 1648, 1641, 1638, 1637, 1635, 
	1632, 1625, 1622, 1621, 1619, 1616, 1609, 1606, 1605, 1603, 
	1600, 1593, 1590, 1589, 1587, 1584, 1577, 1574, 1573, 1571, 
	1568, 1561, 1558, 1557, 1555, 1552, 1545, 1542, 1541, 1539, 
	1536, 1529, 1526, 1525, 1523, 1520, 1513, 1510, 1509, 1507, 
	1504, 1497, 1494, 1493, 1491, 1488, 1481, 1478, 1477, 1475, 
	1472, 1465, 1462, 1461, 1459, 1456, 1449, 1446, 1445, 1443, 
	1440, 1433, 1430, 1429, 1427, 1424, 1417, 1414, 1413, 1411, 
	1408, 1401, 1398, 1397, 1395, 1392, 1385, 1382, 1381, 1379, 
	1376, 1369, 1366, 1365, 1363, 1360, 1353, 1350, 1349, 1347, 
	1344, 1337, 1334, 1333, 1331, 1328, 1321, 1318, 1317, 1315, 
	1312, 1305, 1302, 1301, 1299, 1296, 1289, 1286, 1285, 1283, 
	1280, 1273, 1270, 1269, 1267, 1264, 1257, 1254, 1253, 1251, 
	1248, 1241, 1238, 1237, 1235, 1232, 1225, 1222, 1221, 1219, 
	1216, 1209, 1206, 1205, 1203, 1200, 1193, 1190, 1189, 1187, 
	1184, 1177, 1174, 1173, 1171, 1168, 1161, 1158, 1157, 1155, 
	1152, 1145, 1142, 1141, 1139, 1136, 1129, 1126, 1125, 1123, 
	1120, 1113, 1110, 1109, 1107, 1104, 1097, 1094, 1093, 1091, 
	1088, 1081, 1078, 1077, 1075, 1072, 1065, 1062, 1061, 1059, 
	1056, 1049, 1046, 1045, 1043, 1040, 1033, 1030, 1029, 1027, 
	1024, 1017, 1014, 1013, 1011, 1008, 1001,  998,  997,  995, 
	 992,  985,  982,  981,  979,  976,  969,  966,  965,  963, 
	 960,  953,  950,  949,  947,  944,  937,  934,  933,  931, 
	 928,  921,  918,  917,  915,  912,  905,  902,  901,  899, 
	 896,  889,  886,  885,  883,  880,  873,  870,  869,  867, 
	 864,  857,  854,  853,  851,  848,  841,  838,  837,  835, 
	 832,  825,  822,  821,  819,  816,  809,  806,  805,  803, 
	 800,  793,  790,  789,  787,  784,  777,  774,  773,  771, 
	 768,  761,  758,  757,  755,  752,  745,  742,  741,  739, 
	 736,  729,  726,  725,  723,  720,  713,  710,  709,  707, 
	 704,  697,  694,  693,  691,  688,  681,  678,  677,  675, 
	 672,  665,  662,  661,  659,  656,  649,  646,  645,  643, 
	 640,  633,  630,  629,  627,  624,  617,  614,  613,  611, 
	 608,  601,  598,  597,  595,  592,  585,  582,  581,  579, 
	 576,  569,  566,  565,  563,  560,  553,  550,  549,  547, 
	 544,  537,  534,  533,  531,  528,  521,  518,  517,  515, 
	 512,  505,  502,  501,  499,  496,  489,  486,  485,  483, 
	 480,  473,  470,  469,  467,  464,  457,  454,  453,  451, 
	 448,  441,  438,  437,  435,  432,  425,  422,  421,  419, 
	 416,  409,  406,  405,  403,  400,  393,  390,  389,  387, 
	 384,  377,  374,  373,  371,  368,  361,  358,  357,  355, 
	 352,  345,  342,  341,  339,  336,  329,  326,  325,  323, 
	 320,  313,  310,  309,  307,  304,  297,  294,  293,  291, 
	 288,  281,  278,  277,  275,  272,  265,  262,  261,  259, 
	-2101, 1850, -2100, 1850, -2598, -4587, -102, 1856, 1845, 1843, 
	-2103, -2706, -2104, -2714, -100, -2098, -4600, 1855, 1843,  272, 
	 265,  262,  261,  259, -2093, -2094, -4590, 1854, 1842, 1841, 
	-2092, 1834, -2091, 1834, -2593, -4568, -103, 1840, 1829, 1827, 
	-2089, -4581, -2598, -4587, -2599, -4595,   -1, 1856, 1849, 1846, 
	1845, 1843, 1839, 1827, -2084, -2085, -4571, 1838, 1826, 1825, 
	-2083, 1818, -2082, 1818, -2588, -4549, -104, 1824, 1813, 1811, 
	-2080, -4562, -2593, -4568, -2594, -4576,   -2, 1840, 1833, 1830, 
	1829, 1827, 1823, 1811, -2075, -2076, -4552, 1822, 1810, 1809, 
	-2074, 1802, -2073, 1802, -2583, -4530, -105, 1808, 1797, 1795, 
	-2071, -4543, -2588, -4549, -2589, -4557,   -3, 1824, 1817, 1814, 
	1813, 1811, 1807, 1795, -2066, -2067, -4533, 1806, 1794, 1793, 
	-2065, 1786, -2064, 1786, -2578, -4511, -106, 1792, 1781, 1779, 
	-2062, -4524, -2583, -4530, -2584, -4538,   -4, 1808, 1801, 1798, 
	1797, 1795, 1791, 1779, -2057, -2058, -4514, 1790, 1778, 1777, 
	-2056, 1770, -2055, 1770, -2573, -4492, -107, 1776, 1765, 1763, 
	-2053, -4505, -2578, -4511, -2579, -4519,   -5, 1792, 1785, 1782, 
	1781, 1779, 1775, 1763, -2048, -2049, -4495, 1774, 1762, 1761, 
	-2047, 1754, -2046, 1754, -2568, -4473, -108, 1760, 1749, 1747, 
	-2044, -4486, -2573, -4492, -2574, -4500,   -6, 1776, 1769, 1766, 
	1765, 1763, 1759, 1747, -2039, -2040, -4476, 1758, 1746, 1745, 
	-2038, 1738, -2037, 1738, -2563, -4454, -109, 1744, 1733, 1731, 
	-2035, -4467, -2568, -4473, -2569, -4481,   -7, 1760, 1753, 1750, 
	1749, 1747, 1743, 1731, -2030, -2031, -4457, 1742, 1730, 1729, 
	-2029, 1722, -2028, 1722, -2558, -4435, -110, 1728, 1717, 1715, 
	-2026, -4448, -2563, -4454, -2564, -4462,   -8, 1744, 1737, 1734, 
	1733, 1731, 1727, 1715, -2021, -2022, -4438, 1726, 1714, 1713, 
	-2020, 1706, -2019, 1706, -2553, -4416, -111, 1712, 1701, 1699, 
	-2017, -4429, -2558, -4435, -2559, -4443,   -9, 1728, 1721, 1718, 
	1717, 1715, 1711, 1699, -2012, -2013, -4419, 1710, 1698, 1697, 
	-2011, 1690, -2010, 1690, -2548, -4397, -112, 1696, 1685, 1683, 
	-2008, -4410, -2553, -4416, -2554, -4424,  -10, 1712, 1705, 1702, 
	1701, 1699, 1695, 1683, -2003, -2004, -4400, 1694, 1682, 1681, 
	-2002, 1674, -2001, 1674, -2543, -4378, -113, 1680, 1669, 1667, 
	-1999, -4391, -2548, -4397, -2549, -4405,  -11, 1696, 1689, 1686, 
	1685, 1683, 1679, 1667, -1994, -1995, -4381, 1678, 1666, 1665, 
	-1993, 1658, -1992, 1658, -2538, -4359, -114, 1664, 1653, 1651, 
	-1990, -4372, -2543, -4378, -2544, -4386,  -12, 1680, 1673, 1670, 
	1669, 1667, 1663, 1651, -1985, -1986, -4362, 1662, 1650, 1649, 
	-1984, 1642, -1983, 1642, -2533, -4340, -115, 1648, 1637, 1635, 
	-1981, -4353, -2538, -4359, -2539, -4367,  -13, 1664, 1657, 1654, 
	1653, 1651, 1647, 1635, -1976, -1977, -4343, 1646, 1634, 1633, 
	-1975, 1626, -1974, 1626, -2528, -4321, -116, 1632, 1621, 1619, 
	-1972, -4334, -2533, -4340, -2534, -4348,  -14, 1648, 1641, 1638, 
	1637, 1635, 1631, 1619, -1967, -1968, -4324, 1630, 1618, 1617, 
	-1966, 1610, -1965, 1610, -2523, -4302, -117, 1616, 1605, 1603, 
	-1963, -4315, -2528, -4321, -2529, -4329,  -15, 1632, 1625, 1622, 
	1621, 1619, 1615, 1603, -1958, -1959, -4305, 1614, 1602, 1601, 
	-1957, 1594, -1956, 1594, -2518, -4283, -118, 1600, 1589, 1587, 
	-1954, -4296, -2523, -4302, -2524, -4310,  -16, 1616, 1609, 1606, 
	1605, 1603, 1599, 1587, -1949, -1950, -4286, 1598, 1586, 1585, 
	-1948, 1578, -1947, 1578, -2513, -4264, -119, 1584, 1573, 1571, 
	-1945, -4277, -2518, -4283, -2519, -4291,  -17, 1600, 1593, 1590, 
	1589, 1587, 1583, 1571, -1940, -1941, -4267, 1582, 1570, 1569, 
	-1939, 1562, -1938, 1562, -2508, -4245, -120, 1568, 1557, 1555, 
	-1936, -4258, -2513, -4264, -2514, -4272,  -18, 1584, 1577, 1574, 
	1573, 1571, 1567, 1555, -1931, -1932, -4248, 1566, 1554, 1553, 
	-1930, 1546, -1929, 1546, -2503, -4226, -121, 1552, 1541, 1539, 
	-1927, -4239, -2508, -4245, -2509, -4253,  -19, 1568, 1561, 1558, 
	1557, 1555, 1551, 1539, -1922, -1923, -4229, 1550, 1538, 1537, 
	-1921, 1530, -1920, 1530, -2498, -4207, -122, 1536, 1525, 1523, 
	-1918, -4220, -2503, -4226, -2504, -4234,  -20, 1552, 1545, 1542, 
	1541, 1539, 1535, 1523, -1913, -1914, -4210, 1534, 1522, 1521, 
	-1912, 1514, -1911, 1514, -2493, -4188, -123, 1520, 1509, 1507, 
	-1909, -4201, -2498, -4207, -2499, -4215,  -21, 1536, 1529, 1526, 
	1525, 1523, 1519, 1507, -1904, -1905, -4191, 1518, 1506, 1505, 
	-1903, 1498, -1902, 1498, -2488, -4169, -124, 1504, 1493, 1491, 
	-1900, -4182, -2493, -4188, -2494, -4196,  -22, 1520, 1513, 1510, 
	1509, 1507, 1503, 1491, -1895, -1896, -4172, 1502, 1490, 1489, 
	-1894, 1482, -1893, 1482, -2483, -4150, -125, 1488, 1477, 1475, 
	-1891, -4163, -2488, -4169, -2489, -4177,  -23, 1504, 1497, 1494, 
	1493, 1491, 1487, 1475, -1886, -1887, -4153, 1486, 1474, 1473, 
	-1885, 1466, -1884, 1466, -2478, -4131, -126, 1472, 1461, 1459, 
	-1882, -4144, -2483, -4150, -2484, -4158,  -24, 1488, 1481, 1478, 
	1477, 1475, 1471, 1459, -1877, -1878, -4134, 1470, 1458, 1457, 
	-1876, 1450, -1875, 1450, -2473, -4112, -127, 1456, 1445, 1443, 
	-1873, -4125, -2478, -4131, -2479, -4139,  -25, 1472, 1465, 1462, 
	1461, 1459, 1455, 1443, -1868, -1869, -4115, 1454, 1442, 1441, 
	-1867, 1434, -1866, 1434, -2468, -4093, -128, 1440, 1429, 1427, 
	-1864, -4106, -2473, -4112, -2474, -4120,  -26, 1456, 1449, 1446, 
	1445, 1443, 1439, 1427, -1859, -1860, -4096, 1438, 1426, 1425, 
	-1858, 1418, -1857, 1418, -2463, -4074, -129, 1424, 1413, 1411, 
	-1855, -4087, -2468, -4093, -2469, -4101,  -27, 1440, 1433, 1430, 
	1429, 1427, 1423, 1411, -1850, -1851, -4077, 1422, 1410, 1409, 
	-1849, 1402, -1848, 1402, -2458, -4055, -130, 1408, 1397, 1395, 
	-1846, -4068, -2463, -4074, -2464, -4082,  -28, 1424, 1417, 1414, 
	1413, 1411, 1407, 1395, -1841, -1842, -4058, 1406, 1394, 1393, 
	-1840, 1386, -1839, 1386, -2453, -4036, -131, 1392, 1381, 1379, 
	-1837, -4049, -2458, -4055, -2459, -4063,  -29, 1408, 1401, 1398, 
	1397, 1395, 1391, 1379, -1832, -1833, -4039, 1390, 1378, 1377, 
	-1831, 1370, -1830, 1370, -2448, -4017, -132, 1376, 1365, 1363, 
	-1828, -4030, -2453, -4036, -2454, -4044,  -30, 1392, 1385, 1382, 
	1381, 1379, 1375, 1363, -1823, -1824, -4020, 1374, 1362, 1361, 
	-1822, 1354, -1821, 1354, -2443, -3998, -133, 1360, 1349, 1347, 
	-1819, -4011, -2448, -4017, -2449, -4025,  -31, 1376, 1369, 1366, 
	1365, 1363, 1359, 1347, -1814, -1815, -4001, 1358, 1346, 1345, 
	-1813, 1338, -1812, 1338, -2438, -3979, -134, 1344, 1333, 1331, 
	-1810, -3992, -2443, -3998, -2444, -4006,  -32, 1360, 1353, 1350, 
	1349, 1347, 1343, 1331, -1805, -1806, -3982, 1342, 1330, 1329, 
	-1804, 1322, -1803, 1322, -2433, -3960, -135, 1328, 1317, 1315, 
	-1801, -3973, -2438, -3979, -2439, -3987,  -33, 1344, 1337, 1334, 
	1333, 1331, 1327, 1315, -1796, -1797, -3963, 1326, 1314, 1313, 
	-1795, 1306, -1794, 1306, -2428, -3941, -136, 1312, 1301, 1299, 
	-1792, -3954, -2433, -3960, -2434, -3968,  -34, 1328, 1321, 1318, 
	1317, 1315, 1311, 1299, -1787, -1788, -3944, 1310, 1298, 1297, 
	-1786, 1290, -1785, 1290, -2423, -3922, -137, 1296, 1285, 1283, 
	-1783, -3935, -2428, -3941, -2429, -3949,  -35, 1312, 1305, 1302, 
	1301, 1299, 1295, 1283, -1778, -1779, -3925, 1294, 1282, 1281, 
	-1777, 1274, -1776, 1274, -2418, -3903, -138, 1280, 1269, 1267, 
	-1774, -3916, -2423, -3922, -2424, -3930,  -36, 1296, 1289, 1286, 
	1285, 1283, 1279, 1267, -1769, -1770, -3906, 1278, 1266, 1265, 
	-1768, 1258, -1767, 1258, -2413, -3884, -139, 1264, 1253, 1251, 
	-1765, -3897, -2418, -3903, -2419, -3911,  -37, 1280, 1273, 1270, 
	1269, 1267, 1263, 1251, -1760, -1761, -3887, 1262, 1250, 1249, 
	-1759, 1242, -1758, 1242, -2408, -3865, -140, 1248, 1237, 1235, 
	-1756, -3878, -2413, -3884, -2414, -3892,  -38, 1264, 1257, 1254, 
	1253, 1251, 1247, 1235, -1751, -1752, -3868, 1246, 1234, 1233, 
	-1750, 1226, -1749, 1226, -2403, -3846, -141, 1232, 1221, 1219, 
	-1747, -3859, -2408, -3865, -2409, -3873,  -39, 1248, 1241, 1238, 
	1237, 1235, 1231, 1219, -1742, -1743, -3849, 1230, 1218, 1217, 
	-1741, 1210, -1740, 1210, -2398, -3827, -142, 1216, 1205, 1203, 
	-1738, -3840, -2403, -3846, -2404, -3854,  -40, 1232, 1225, 1222, 
	1221, 1219, 1215, 1203, -1733, -1734, -3830, 1214, 1202, 1201, 
	-1732, 1194, -1731, 1194, -2393, -3808, -143, 1200, 1189, 1187, 
	-1729, -3821, -2398, -3827, -2399, -3835,  -41, 1216, 1209, 1206, 
	1205, 1203, 1199, 1187, -1724, -1725, -3811, 1198, 1186, 1185, 
	-1723, 1178, -1722, 1178, -2388, -3789, -144, 1184, 1173, 1171, 
	-1720, -3802, -2393, -3808, -2394, -3816,  -42, 1200, 1193, 1190, 
	1189, 1187, 1183, 1171, -1715, -1716, -3792, 1182, 1170, 1169, 
	-1714, 1162, -1713, 1162, -2383, -3770, -145, 1168, 1157, 1155, 
	-1711, -3783, -2388, -3789, -2389, -3797,  -43, 1184, 1177, 1174, 
	1173, 1171, 1167, 1155, -1706, -1707, -3773, 1166, 1154, 1153, 
	-1705, 1146, -1704, 1146, -2378, -3751, -146, 1152, 1141, 1139, 
	-1702, -3764, -2383, -3770, -2384, -3778,  -44, 1168, 1161, 1158, 
	1157, 1155, 1151, 1139, -1697, -1698, -3754, 1150, 1138, 1137, 
	-1696, 1130, -1695, 1130, -2373, -3732, -147, 1136, 1125, 1123, 
	-1693, -3745, -2378, -3751, -2379, -3759,  -45, 1152, 1145, 1142, 
	1141, 1139, 1135, 1123, -1688, -1689, -3735, 1134, 1122, 1121, 
	-1687, 1114, -1686, 1114, -2368, -3713, -148, 1120, 1109, 1107, 
	-1684, -3726, -2373, -3732, -2374, -3740,  -46, 1136, 1129, 1126, 
	1125, 1123, 1119, 1107, -1679, -1680, -3716, 1118, 1106, 1105, 
	-1678, 1098, -1677, 1098, -2363, -3694, -149, 1104, 1093, 1091, 
	-1675, -3707, -2368, -3713, -2369, -3721,  -47, 1120, 1113, 1110, 
	1109, 1107, 1103, 1091, -1670, -1671, -3697, 1102, 1090, 1089, 
	-1669, 1082, -1668, 1082, -2358, -3675, -150, 1088, 1077, 1075, 
	-1666, -3688, -2363, -3694, -2364, -3702,  -48, 1104, 1097, 1094, 
	1093, 1091, 1087, 1075, -1661, -1662, -3678, 1086, 1074, 1073, 
	-1660, 1066, -1659, 1066, -2353, -3656, -151, 1072, 1061, 1059, 
	-1657, -3669, -2358, -3675, -2359, -3683,  -49, 1088, 1081, 1078, 
	1077, 1075, 1071, 1059, -1652, -1653, -3659, 1070, 1058, 1057, 
	-1651, 1050, -1650, 1050, -2348, -3637, -152, 1056, 1045, 1043, 
	-1648, -3650, -2353, -3656, -2354, -3664,  -50, 1072, 1065, 1062, 
	1061, 1059, 1055, 1043, -1643, -1644, -3640, 1054, 1042, 1041, 
	-1642, 1034, -1641, 1034, -2343, -3618, -153, 1040, 1029, 1027, 
	-1639, -3631, -2348, -3637, -2349, -3645,  -51, 1056, 1049, 1046, 
	1045, 1043, 1039, 1027, -1634, -1635, -3621, 1038, 1026, 1025, 
	-1633, 1018, -1632, 1018, -2338, -3599, -154, 1024, 1013, 1011, 
	-1630, -3612, -2343, -3618, -2344, -3626,  -52, 1040, 1033, 1030, 
	1029, 1027, 1023, 1011, -1625, -1626, -3602, 1022, 1010, 1009, 
	-1624, 1002, -1623, 1002, -2333, -3580, -155, 1008,  997,  995, 
	-1621, -3593, -2338, -3599, -2339, -3607,  -53, 1024, 1017, 1014, 
	1013, 1011, 1007,  995, -1616, -1617, -3583, 1006,  994,  993, 
	-1615,  986, -1614,  986, -2328, -3561, -156,  992,  981,  979, 
	-1612, -3574, -2333, -3580, -2334, -3588,  -54, 1008, 1001,  998, 
	 997,  995,  991,  979, -1607, -1608, -3564,  990,  978,  977, 
	-1606,  970, -1605,  970, -2323, -3542, -157,  976,  965,  963, 
	-1603, -3555, -2328, -3561, -2329, -3569,  -55,  992,  985,  982, 
	 981,  979,  975,  963, -1598, -1599, -3545,  974,  962,  961, 
	-1597,  954, -1596,  954, -2318, -3523, -158,  960,  949,  947, 
	-1594, -3536, -2323, -3542, -2324, -3550,  -56,  976,  969,  966, 
	 965,  963,  959,  947, -1589, -1590, -3526,  958,  946,  945, 
	-1588,  938, -1587,  938, -2313, -3504, -159,  944,  933,  931, 
	-1585, -3517, -2318, -3523, -2319, -3531,  -57,  960,  953,  950, 
	 949,  947,  943,  931, -1580, -1581, -3507,  942,  930,  929, 
	-1579,  922, -1578,  922, -2308, -3485, -160,  928,  917,  915, 
	-1576, -3498, -2313, -3504, -2314, -3512,  -58,  944,  937,  934, 
	 933,  931,  927,  915, -1571, -1572, -3488,  926,  914,  913, 
	-1570,  906, -1569,  906, -2303, -3466, -161,  912,  901,  899, 
	-1567, -3479, -2308, -3485, -2309, -3493,  -59,  928,  921,  918, 
	 917,  915,  911,  899, -1562, -1563, -3469,  910,  898,  897, 
	-1561,  890, -1560,  890, -2298, -3447, -162,  896,  885,  883, 
	-1558, -3460, -2303, -3466, -2304, -3474,  -60,  912,  905,  902, 
	 901,  899,  895,  883, -1553, -1554, -3450,  894,  882,  881, 
	-1552,  874, -1551,  874, -2293, -3428, -163,  880,  869,  867, 
	-1549, -3441, -2298, -3447, -2299, -3455,  -61,  896,  889,  886, 
	 885,  883,  879,  867, -1544, -1545, -3431,  878,  866,  865, 
	-1543,  858, -1542,  858, -2288, -3409, -164,  864,  853,  851, 
	-1540, -3422, -2293, -3428, -2294, -3436,  -62,  880,  873,  870, 
	 869,  867,  863,  851, -1535, -1536, -3412,  862,  850,  849, 
	-1534,  842, -1533,  842, -2283, -3390, -165,  848,  837,  835, 
	-1531, -3403, -2288, -3409, -2289, -3417,  -63,  864,  857,  854, 
	 853,  851,  847,  835, -1526, -1527, -3393,  846,  834,  833, 
	-1525,  826, -1524,  826, -2278, -3371, -166,  832,  821,  819, 
	-1522, -3384, -2283, -3390, -2284, -3398,  -64,  848,  841,  838, 
	 837,  835,  831,  819, -1517, -1518, -3374,  830,  818,  817, 
	-1516,  810, -1515,  810, -2273, -3352, -167,  816,  805,  803, 
	-1513, -3365, -2278, -3371, -2279, -3379,  -65,  832,  825,  822, 
	 821,  819,  815,  803, -1508, -1509, -3355,  814,  802,  801, 
	-1507,  794, -1506,  794, -2268, -3333, -168,  800,  789,  787, 
	-1504, -3346, -2273, -3352, -2274, -3360,  -66,  816,  809,  806, 
	 805,  803,  799,  787, -1499, -1500, -3336,  798,  786,  785, 
	-1498,  778, -1497,  778, -2263, -3314, -169,  784,  773,  771, 
	-1495, -3327, -2268, -3333, -2269, -3341,  -67,  800,  793,  790, 
	 789,  787,  783,  771, -1490, -1491, -3317,  782,  770,  769, 
	-1489,  762, -1488,  762, -2258, -3295, -170,  768,  757,  755, 
	-1486, -3308, -2263, -3314, -2264, -3322,  -68,  784,  777,  774, 
	 773,  771,  767,  755, -1481, -1482, -3298,  766,  754,  753, 
	-1480,  746, -1479,  746, -2253, -3276, -171,  752,  741,  739, 
	-1477, -3289, -2258, -3295, -2259, -3303,  -69,  768,  761,  758, 
	 757,  755,  751,  739, -1472, -1473, -3279,  750,  738,  737, 
	-1471,  730, -1470,  730, -2248, -3257, -172,  736,  725,  723, 
	-1468, -3270, -2253, -3276, -2254, -3284,  -70,  752,  745,  742, 
	 741,  739,  735,  723, -1463, -1464, -3260,  734,  722,  721, 
	-1462,  714, -1461,  714, -2243, -3238, -173,  720,  709,  707, 
	-1459, -3251, -2248, -3257, -2249, -3265,  -71,  736,  729,  726, 
	 725,  723,  719,  707, -1454, -1455, -3241,  718,  706,  705, 
	-1453,  698, -1452,  698, -2238, -3219, -174,  704,  693,  691, 
	-1450, -3232, -2243, -3238, -2244, -3246,  -72,  720,  713,  710, 
	 709,  707,  703,  691, -1445, -1446, -3222,  702,  690,  689, 
	-1444,  682, -1443,  682, -2233, -3200, -175,  688,  677,  675, 
	-1441, -3213, -2238, -3219, -2239, -3227,  -73,  704,  697,  694, 
	 693,  691,  687,  675, -1436, -1437, -3203,  686,  674,  673, 
	-1435,  666, -1434,  666, -2228, -3181, -176,  672,  661,  659, 
	-1432, -3194, -2233, -3200, -2234, -3208,  -74,  688,  681,  678, 
	 677,  675,  671,  659, -1427, -1428, -3184,  670,  658,  657, 
	-1426,  650, -1425,  650, -2223, -3162, -177,  656,  645,  643, 
	-1423, -3175, -2228, -3181, -2229, -3189,  -75,  672,  665,  662, 
	 661,  659,  655,  643, -1418, -1419, -3165,  654,  642,  641, 
	-1417,  634, -1416,  634, -2218, -3143, -178,  640,  629,  627, 
	-1414, -3156, -2223, -3162, -2224, -3170,  -76,  656,  649,  646, 
	 645,  643,  639,  627, -1409, -1410, -3146,  638,  626,  625, 
	-1408,  618, -1407,  618, -2213, -3124, -179,  624,  613,  611, 
	-1405, -3137, -2218, -3143, -2219, -3151,  -77,  640,  633,  630, 
	 629,  627,  623,  611, -1400, -1401, -3127,  622,  610,  609, 
	-1399,  602, -1398,  602, -2208, -3105, -180,  608,  597,  595, 
	-1396, -3118, -2213, -3124, -2214, -3132,  -78,  624,  617,  614, 
	 613,  611,  607,  595, -1391, -1392, -3108,  606,  594,  593, 
	-1390,  586, -1389,  586, -2203, -3086, -181,  592,  581,  579, 
	-1387, -3099, -2208, -3105, -2209, -3113,  -79,  608,  601,  598, 
	 597,  595,  591,  579, -1382, -1383, -3089,  590,  578,  577, 
	-1381,  570, -1380,  570, -2198, -3067, -182,  576,  565,  563, 
	-1378, -3080, -2203, -3086, -2204, -3094,  -80,  592,  585,  582, 
	 581,  579,  575,  563, -1373, -1374, -3070,  574,  562,  561, 
	-1372,  554, -1371,  554, -2193, -3048, -183,  560,  549,  547, 
	-1369, -3061, -2198, -3067, -2199, -3075,  -81,  576,  569,  566, 
	 565,  563,  559,  547, -1364, -1365, -3051,  558,  546,  545, 
	-1363,  538, -1362,  538, -2188, -3029, -184,  544,  533,  531, 
	-1360, -3042, -2193, -3048, -2194, -3056,  -82,  560,  553,  550, 
	 549,  547,  543,  531, -1355, -1356, -3032,  542,  530,  529, 
	-1354,  522, -1353,  522, -2183, -3010, -185,  528,  517,  515, 
	-1351, -3023, -2188, -3029, -2189, -3037,  -83,  544,  537,  534, 
	 533,  531,  527,  515, -1346, -1347, -3013,  526,  514,  513, 
	-1345,  506, -1344,  506, -2178, -2991, -186,  512,  501,  499, 
	-1342, -3004, -2183, -3010, -2184, -3018,  -84,  528,  521,  518, 
	 517,  515,  511,  499, -1337, -1338, -2994,  510,  498,  497, 
	-1336,  490, -1335,  490, -2173, -2972, -187,  496,  485,  483, 
	-1333, -2985, -2178, -2991, -2179, -2999,  -85,  512,  505,  502, 
	 501,  499,  495,  483, -1328, -1329, -2975,  494,  482,  481, 
	-1327,  474, -1326,  474, -2168, -2953, -188,  480,  469,  467, 
	-1324, -2966, -2173, -2972, -2174, -2980,  -86,  496,  489,  486, 
	 485,  483,  479,  467, -1319, -1320, -2956,  478,  466,  465, 
	-1318,  458, -1317,  458, -2163, -2934, -189,  464,  453,  451, 
	-1315, -2947, -2168, -2953, -2169, -2961,  -87,  480,  473,  470, 
	 469,  467,  463,  451, -1310, -1311, -2937,  462,  450,  449, 
	-1309,  442, -1308,  442, -2158, -2915, -190,  448,  437,  435, 
	-1306, -2928, -2163, -2934, -2164, -2942,  -88,  464,  457,  454, 
	 453,  451,  447,  435, -1301, -1302, -2918,  446,  434,  433, 
	-1300,  426, -1299,  426, -2153, -2896, -191,  432,  421,  419, 
	-1297, -2909, -2158, -2915, -2159, -2923,  -89,  448,  441,  438, 
	 437,  435,  431,  419, -1292, -1293, -2899,  430,  418,  417, 
	-1291,  410, -1290,  410, -2148, -2877, -192,  416,  405,  403, 
	-1288, -2890, -2153, -2896, -2154, -2904,  -90,  432,  425,  422, 
	 421,  419,  415,  403, -1283, -1284, -2880,  414,  402,  401, 
	-1282,  394, -1281,  394, -2143, -2858, -193,  400,  389,  387, 
	-1279, -2871, -2148, -2877, -2149, -2885,  -91,  416,  409,  406, 
	 405,  403,  399,  387, -1274, -1275, -2861,  398,  386,  385, 
	-1273,  378, -1272,  378, -2138, -2839, -194,  384,  373,  371, 
	-1270, -2852, -2143, -2858, -2144, -2866,  -92,  400,  393,  390, 
	 389,  387,  383,  371, -1265, -1266, -2842,  382,  370,  369, 
	-1264,  362, -1263,  362, -2133, -2820, -195,  368,  357,  355, 
	-1261, -2833, -2138, -2839, -2139, -2847,  -93,  384,  377,  374, 
	 373,  371,  367,  355, -1256, -1257, -2823,  366,  354,  353, 
	-1255,  346, -1254,  346, -2128, -2801, -196,  352,  341,  339, 
	-1252, -2814, -2133, -2820, -2134, -2828,  -94,  368,  361,  358, 
	 357,  355,  351,  339, -1247, -1248, -2804,  350,  338,  337, 
	-1246,  330, -1245,  330, -2123, -2782, -197,  336,  325,  323, 
	-1243, -2795, -2128, -2801, -2129, -2809,  -95,  352,  345,  342, 
	 341,  339,  335,  323, -1238, -1239, -2785,  334,  322,  321, 
	-1237,  314, -1236,  314, -2118, -2763, -198,  320,  309,  307, 
	-1234, -2776, -2123, -2782, -2124, -2790,  -96,  336,  329,  326, 
	 325,  323,  319,  307, -1229, -1230, -2766,  318,  306,  305, 
	-1228,  298, -1227,  298, -2113, -2744, -199,  304,  293,  291, 
	-1225, -2757, -2118, -2763, -2119, -2771,  -97,  320,  313,  310, 
	 309,  307,  303,  291, -1220, -1221, -2747,  302,  290,  289, 
	-1219,  282, -1218,  282, -2108, -2725, -200,  288,  277,  275, 
	-1216, -2738, -2113, -2744, -2114, -2752,  -98,  304,  297,  294, 
	 293,  291,  287,  275, -1211, -1212, -2728,  286,  274,  273, 
	-1210,  266, -1209,  266, -2103, -2706, -201,  272,  261,  259, 
	-1207, -2719, -2108, -2725, -2109, -2733,  -99,  288,  281,  278, 
	 277,  275,  271,  259, -1202, -1203, -2709,  270,  258,  257, 
	-4594, 1852, -4593, 1851, -2098, -4600, 1855, 1843, -2093, -2094, 
	-1201, 1847, 1842, 1841, -4604, 1845, -202, 1845, -4588, -203, 
	1853, 1844, -2093, -2094, -4586, 1844, 1842, 1841, -4575, 1836, 
	-4574, 1835, -2089, -4581, 1839, 1827, -2084, -2085, -1199, 1831, 
	1826, 1825, -4585, 1829, -206, 1829, -4569, -207, 1837, 1828, 
	-2084, -2085, -4567, 1828, 1826, 1825, -4556, 1820, -4555, 1819, 
	-2080, -4562, 1823, 1811, -2075, -2076, -1197, 1815, 1810, 1809, 
	-4566, 1813, -210, 1813, -4550, -211, 1821, 1812, -2075, -2076, 
	-4548, 1812, 1810, 1809, -4537, 1804, -4536, 1803, -2071, -4543, 
	1807, 1795, -2066, -2067, -1195, 1799, 1794, 1793, -4547, 1797, 
	-214, 1797, -4531, -215, 1805, 1796, -2066, -2067, -4529, 1796, 
	1794, 1793, -4518, 1788, -4517, 1787, -2062, -4524, 1791, 1779, 
	-2057, -2058, -1193, 1783, 1778, 1777, -4528, 1781, -218, 1781, 
	-4512, -219, 1789, 1780, -2057, -2058, -4510, 1780, 1778, 1777, 
	-4499, 1772, -4498, 1771, -2053, -4505, 1775, 1763, -2048, -2049, 
	-1191, 1767, 1762, 1761, -4509, 1765, -222, 1765, -4493, -223, 
	1773, 1764, -2048, -2049, -4491, 1764, 1762, 1761, -4480, 1756, 
	-4479, 1755, -2044, -4486, 1759, 1747, -2039, -2040, -1189, 1751, 
	1746, 1745, -4490, 1749, -226, 1749, -4474, -227, 1757, 1748, 
	-2039, -2040, -4472, 1748, 1746, 1745, -4461, 1740, -4460, 1739, 
	-2035, -4467, 1743, 1731, -2030, -2031, -1187, 1735, 1730, 1729, 
	-4471, 1733, -230, 1733, -4455, -231, 1741, 1732, -2030, -2031, 
	-4453, 1732, 1730, 1729, -4442, 1724, -4441, 1723, -2026, -4448, 
	1727, 1715, -2021, -2022, -1185, 1719, 1714, 1713, -4452, 1717, 
	-234, 1717, -4436, -235, 1725, 1716, -2021, -2022, -4434, 1716, 
	1714, 1713, -4423, 1708, -4422, 1707, -2017, -4429, 1711, 1699, 
	-2012, -2013, -1183, 1703, 1698, 1697, -4433, 1701, -238, 1701, 
	-4417, -239, 1709, 1700, -2012, -2013, -4415, 1700, 1698, 1697, 
	-4404, 1692, -4403, 1691, -2008, -4410, 1695, 1683, -2003, -2004, 
	-1181, 1687, 1682, 1681, -4414, 1685, -242, 1685, -4398, -243, 
	1693, 1684, -2003, -2004, -4396, 1684, 1682, 1681, -4385, 1676, 
	-4384, 1675, -1999, -4391, 1679, 1667, -1994, -1995, -1179, 1671, 
	1666, 1665, -4395, 1669, -246, 1669, -4379, -247, 1677, 1668, 
	-1994, -1995, -4377, 1668, 1666, 1665, -4366, 1660, -4365, 1659, 
	-1990, -4372, 1663, 1651, -1985, -1986, -1177, 1655, 1650, 1649, 
	-4376, 1653, -250, 1653, -4360, -251, 1661, 1652, -1985, -1986, 
	-4358, 1652, 1650, 1649, -4347, 1644, -4346, 1643, -1981, -4353, 
	1647, 1635, -1976, -1977, -1175, 1639, 1634, 1633, -4357, 1637, 
	-254, 1637, -4341, -255, 1645, 1636, -1976, -1977, -4339, 1636, 
	1634, 1633, -4328, 1628, -4327, 1627, -1972, -4334, 1631, 1619, 
	-1967, -1968, -1173, 1623, 1618, 1617, -4338, 1621, -258, 1621, 
	-4322, -259, 1629, 1620, -1967, -1968, -4320, 1620, 1618, 1617, 
	-4309, 1612, -4308, 1611, -1963, -4315, 1615, 1603, -1958, -1959, 
	-1171, 1607, 1602, 1601, -4319, 1605, -262, 1605, -4303, -263, 
	1613, 1604, -1958, -1959, -4301, 1604, 1602, 1601, -4290, 1596, 
	-4289, 1595, -1954, -4296, 1599, 1587, -1949, -1950, -1169, 1591, 
	1586, 1585, -4300, 1589, -266, 1589, -4284, -267, 1597, 1588, 
	-1949, -1950, -4282, 1588, 1586, 1585, -4271, 1580, -4270, 1579, 
	-1945, -4277, 1583, 1571, -1940, -1941, -1167, 1575, 1570, 1569, 
	-4281, 1573, -270, 1573, -4265, -271, 1581, 1572, -1940, -1941, 
	-4263, 1572, 1570, 1569, -4252, 1564, -4251, 1563, -1936, -4258, 
	1567, 1555, -1931, -1932, -1165, 1559, 1554, 1553, -4262, 1557, 
	-274, 1557, -4246, -275, 1565, 1556, -1931, -1932, -4244, 1556, 
	1554, 1553, -4233, 1548, -4232, 1547, -1927, -4239, 1551, 1539, 
	-1922, -1923, -1163, 1543, 1538, 1537, -4243, 1541, -278, 1541, 
	-4227, -279, 1549, 1540, -1922, -1923, -4225, 1540, 1538, 1537, 
	-4214, 1532, -4213, 1531, -1918, -4220, 1535, 1523, -1913, -1914, 
	-1161, 1527, 1522, 1521, -4224, 1525, -282, 1525, -4208, -283, 
	1533, 1524, -1913, -1914, -4206, 1524, 1522, 1521, -4195, 1516, 
	-4194, 1515, -1909, -4201, 1519, 1507, -1904, -1905, -1159, 1511, 
	1506, 1505, -4205, 1509, -286, 1509, -4189, -287, 1517, 1508, 
	-1904, -1905, -4187, 1508, 1506, 1505, -4176, 1500, -4175, 1499, 
	-1900, -4182, 1503, 1491, -1895, -1896, -1157, 1495, 1490, 1489, 
	-4186, 1493, -290, 1493, -4170, -291, 1501, 1492, -1895, -1896, 
	-4168, 1492, 1490, 1489, -4157, 1484, -4156, 1483, -1891, -4163, 
	1487, 1475, -1886, -1887, -1155, 1479, 1474, 1473, -4167, 1477, 
	-294, 1477, -4151, -295, 1485, 1476, -1886, -1887, -4149, 1476, 
	1474, 1473, -4138, 1468, -4137, 1467, -1882, -4144, 1471, 1459, 
	-1877, -1878, -1153, 1463, 1458, 1457, -4148, 1461, -298, 1461, 
	-4132, -299, 1469, 1460, -1877, -1878, -4130, 1460, 1458, 1457, 
	-4119, 1452, -4118, 1451, -1873, -4125, 1455, 1443, -1868, -1869, 
	-1151, 1447, 1442, 1441, -4129, 1445, -302, 1445, -4113, -303, 
	1453, 1444, -1868, -1869, -4111, 1444, 1442, 1441, -4100, 1436, 
	-4099, 1435, -1864, -4106, 1439, 1427, -1859, -1860, -1149, 1431, 
	1426, 1425, -4110, 1429, -306, 1429, -4094, -307, 1437, 1428, 
	-1859, -1860, -4092, 1428, 1426, 1425, -4081, 1420, -4080, 1419, 
	-1855, -4087, 1423, 1411, -1850, -1851, -1147, 1415, 1410, 1409, 
	-4091, 1413, -310, 1413, -4075, -311, 1421, 1412, -1850, -1851, 
	-4073, 1412, 1410, 1409, -4062, 1404, -4061, 1403, -1846, -4068, 
	1407, 1395, -1841, -1842, -1145, 1399, 1394, 1393, -4072, 1397, 
	-314, 1397, -4056, -315, 1405, 1396, -1841, -1842, -4054, 1396, 
	1394, 1393, -4043, 1388, -4042, 1387, -1837, -4049, 1391, 1379, 
	-1832, -1833, -1143, 1383, 1378, 1377, -4053, 1381, -318, 1381, 
	-4037, -319, 1389, 1380, -1832, -1833, -4035, 1380, 1378, 1377, 
	-4024, 1372, -4023, 1371, -1828, -4030, 1375, 1363, -1823, -1824, 
	-1141, 1367, 1362, 1361, -4034, 1365, -322, 1365, -4018, -323, 
	1373, 1364, -1823, -1824, -4016, 1364, 1362, 1361, -4005, 1356, 
	-4004, 1355, -1819, -4011, 1359, 1347, -1814, -1815, -1139, 1351, 
	1346, 1345, -4015, 1349, -326, 1349, -3999, -327, 1357, 1348, 
	-1814, -1815, -3997, 1348, 1346, 1345, -3986, 1340, -3985, 1339, 
	-1810, -3992, 1343, 1331, -1805, -1806, -1137, 1335, 1330, 1329, 
	-3996, 1333, -330, 1333, -3980, -331, 1341, 1332, -1805, -1806, 
	-3978, 1332, 1330, 1329, -3967, 1324, -3966, 1323, -1801, -3973, 
	1327, 1315, -1796, -1797, -1135, 1319, 1314, 1313, -3977, 1317, 
	-334, 1317, -3961, -335, 1325, 1316, -1796, -1797, -3959, 1316, 
	1314, 1313, -3948, 1308, -3947, 1307, -1792, -3954, 1311, 1299, 
	-1787, -1788, -1133, 1303, 1298, 1297, -3958, 1301, -338, 1301, 
	-3942, -339, 1309, 1300, -1787, -1788, -3940, 1300, 1298, 1297, 
	-3929, 1292, -3928, 1291, -1783, -3935, 1295, 1283, -1778, -1779, 
	-1131, 1287, 1282, 1281, -3939, 1285, -342, 1285, -3923, -343, 
	1293, 1284, -1778, -1779, -3921, 1284, 1282, 1281, -3910, 1276, 
	-3909, 1275, -1774, -3916, 1279, 1267, -1769, -1770, -1129, 1271, 
	1266, 1265, -3920, 1269, -346, 1269, -3904, -347, 1277, 1268, 
	-1769, -1770, -3902, 1268, 1266, 1265, -3891, 1260, -3890, 1259, 
	-1765, -3897, 1263, 1251, -1760, -1761, -1127, 1255, 1250, 1249, 
	-3901, 1253, -350, 1253, -3885, -351, 1261, 1252, -1760, -1761, 
	-3883, 1252, 1250, 1249, -3872, 1244, -3871, 1243, -1756, -3878, 
	1247, 1235, -1751, -1752, -1125, 1239, 1234, 1233, -3882, 1237, 
	-354, 1237, -3866, -355, 1245, 1236, -1751, -1752, -3864, 1236, 
	1234, 1233, -3853, 1228, -3852, 1227, -1747, -3859, 1231, 1219, 
	-1742, -1743, -1123, 1223, 1218, 1217, -3863, 1221, -358, 1221, 
	-3847, -359, 1229, 1220, -1742, -1743, -3845, 1220, 1218, 1217, 
	-3834, 1212, -3833, 1211, -1738, -3840, 1215, 1203, -1733, -1734, 
	-1121, 1207, 1202, 1201, -3844, 1205, -362, 1205, -3828, -363, 
	1213, 1204, -1733, -1734, -3826, 1204, 1202, 1201, -3815, 1196, 
	-3814, 1195, -1729, -3821, 1199, 1187, -1724, -1725, -1119, 1191, 
	1186, 1185, -3825, 1189, -366, 1189, -3809, -367, 1197, 1188, 
	-1724, -1725, -3807, 1188, 1186, 1185, -3796, 1180, -3795, 1179, 
	-1720, -3802, 1183, 1171, -1715, -1716, -1117, 1175, 1170, 1169, 
	-3806, 1173, -370, 1173, -3790, -371, 1181, 1172, -1715, -1716, 
	-3788, 1172, 1170, 1169, -3777, 1164, -3776, 1163, -1711, -3783, 
	1167, 1155, -1706, -1707, -1115, 1159, 1154, 1153, -3787, 1157, 
	-374, 1157, -3771, -375, 1165, 1156, -1706, -1707, -3769, 1156, 
	1154, 1153, -3758, 1148, -3757, 1147, -1702, -3764, 1151, 1139, 
	-1697, -1698, -1113, 1143, 1138, 1137, -3768, 1141, -378, 1141, 
	-3752, -379, 1149, 1140, -1697, -1698, -3750, 1140, 1138, 1137, 
	-3739, 1132, -3738, 1131, -1693, -3745, 1135, 1123, -1688, -1689, 
	-1111, 1127, 1122, 1121, -3749, 1125, -382, 1125, -3733, -383, 
	1133, 1124, -1688, -1689, -3731, 1124, 1122, 1121, -3720, 1116, 
	-3719, 1115, -1684, -3726, 1119, 1107, -1679, -1680, -1109, 1111, 
	1106, 1105, -3730, 1109, -386, 1109, -3714, -387, 1117, 1108, 
	-1679, -1680, -3712, 1108, 1106, 1105, -3701, 1100, -3700, 1099, 
	-1675, -3707, 1103, 1091, -1670, -1671, -1107, 1095, 1090, 1089, 
	-3711, 1093, -390, 1093, -3695, -391, 1101, 1092, -1670, -1671, 
	-3693, 1092, 1090, 1089, -3682, 1084, -3681, 1083, -1666, -3688, 
	1087, 1075, -1661, -1662, -1105, 1079, 1074, 1073, -3692, 1077, 
	-394, 1077, -3676, -395, 1085, 1076, -1661, -1662, -3674, 1076, 
	1074, 1073, -3663, 1068, -3662, 1067, -1657, -3669, 1071, 1059, 
	-1652, -1653, -1103, 1063, 1058, 1057, -3673, 1061, -398, 1061, 
	-3657, -399, 1069, 1060, -1652, -1653, -3655, 1060, 1058, 1057, 
	-3644, 1052, -3643, 1051, -1648, -3650, 1055, 1043, -1643, -1644, 
	-1101, 1047, 1042, 1041, -3654, 1045, -402, 1045, -3638, -403, 
	1053, 1044, -1643, -1644, -3636, 1044, 1042, 1041, -3625, 1036, 
	-3624, 1035, -1639, -3631, 1039, 1027, -1634, -1635, -1099, 1031, 
	1026, 1025, -3635, 1029, -406, 1029, -3619, -407, 1037, 1028, 
	-1634, -1635, -3617, 1028, 1026, 1025, -3606, 1020, -3605, 1019, 
	-1630, -3612, 1023, 1011, -1625, -1626, -1097, 1015, 1010, 1009, 
	-3616, 1013, -410, 1013, -3600, -411, 1021, 1012, -1625, -1626, 
	-3598, 1012, 1010, 1009, -3587, 1004, -3586, 1003, -1621, -3593, 
	1007,  995, -1616, -1617, -1095,  999,  994,  993, -3597,  997, 
	-414,  997, -3581, -415, 1005,  996, -1616, -1617, -3579,  996, 
	 994,  993, -3568,  988, -3567,  987, -1612, -3574,  991,  979, 
	-1607, -1608, -1093,  983,  978,  977, -3578,  981, -418,  981, 
	-3562, -419,  989,  980, -1607, -1608, -3560,  980,  978,  977, 
	-3549,  972, -3548,  971, -1603, -3555,  975,  963, -1598, -1599, 
	-1091,  967,  962,  961, -3559,  965, -422,  965, -3543, -423, 
	 973,  964, -1598, -1599, -3541,  964,  962,  961, -3530,  956, 
	-3529,  955, -1594, -3536,  959,  947, -1589, -1590, -1089,  951, 
	 946,  945, -3540,  949, -426,  949, -3524, -427,  957,  948, 
	-1589, -1590, -3522,  948,  946,  945, -3511,  940, -3510,  939, 
	-1585, -3517,  943,  931, -1580, -1581, -1087,  935,  930,  929, 
	-3521,  933, -430,  933, -3505, -431,  941,  932, -1580, -1581, 
	-3503,  932,  930,  929, -3492,  924, -3491,  923, -1576, -3498, 
	 927,  915, -1571, -1572, -1085,  919,  914,  913, -3502,  917, 
	-434,  917, -3486, -435,  925,  916, -1571, -1572, -3484,  916, 
	 914,  913, -3473,  908, -3472,  907, -1567, -3479,  911,  899, 
	-1562, -1563, -1083,  903,  898,  897, -3483,  901, -438,  901, 
	-3467, -439,  909,  900, -1562, -1563, -3465,  900,  898,  897, 
	-3454,  892, -3453,  891, -1558, -3460,  895,  883, -1553, -1554, 
	-1081,  887,  882,  881, -3464,  885, -442,  885, -3448, -443, 
	 893,  884, -1553, -1554, -3446,  884,  882,  881, -3435,  876, 
	-3434,  875, -1549, -3441,  879,  867, -1544, -1545, -1079,  871, 
	 866,  865, -3445,  869, -446,  869, -3429, -447,  877,  868, 
	-1544, -1545, -3427,  868,  866,  865, -3416,  860, -3415,  859, 
	-1540, -3422,  863,  851, -1535, -1536, -1077,  855,  850,  849, 
	-3426,  853, -450,  853, -3410, -451,  861,  852, -1535, -1536, 
	-3408,  852,  850,  849, -3397,  844, -3396,  843, -1531, -3403, 
	 847,  835, -1526, -1527, -1075,  839,  834,  833, -3407,  837, 
	-454,  837, -3391, -455,  845,  836, -1526, -1527, -3389,  836, 
	 834,  833, -3378,  828, -3377,  827, -1522, -3384,  831,  819, 
	-1517, -1518, -1073,  823,  818,  817, -3388,  821, -458,  821, 
	-3372, -459,  829,  820, -1517, -1518, -3370,  820,  818,  817, 
	-3359,  812, -3358,  811, -1513, -3365,  815,  803, -1508, -1509, 
	-1071,  807,  802,  801, -3369,  805, -462,  805, -3353, -463, 
	 813,  804, -1508, -1509, -3351,  804,  802,  801, -3340,  796, 
	-3339,  795, -1504, -3346,  799,  787, -1499, -1500, -1069,  791, 
	 786,  785, -3350,  789, -466,  789, -3334, -467,  797,  788, 
	-1499, -1500, -3332,  788,  786,  785, -3321,  780, -3320,  779, 
	-1495, -3327,  783,  771, -1490, -1491, -1067,  775,  770,  769, 
	-3331,  773, -470,  773, -3315, -471,  781,  772, -1490, -1491, 
	-3313,  772,  770,  769, -3302,  764, -3301,  763, -1486, -3308, 
	 767,  755, -1481, -1482, -1065,  759,  754,  753, -3312,  757, 
	-474,  757, -3296, -475,  765,  756, -1481, -1482, -3294,  756, 
	 754,  753, -3283,  748, -3282,  747, -1477, -3289,  751,  739, 
	-1472, -1473, -1063,  743,  738,  737, -3293,  741, -478,  741, 
	-3277, -479,  749,  740, -1472, -1473, -3275,  740,  738,  737, 
	-3264,  732, -3263,  731, -1468, -3270,  735,  723, -1463, -1464, 
	-1061,  727,  722,  721, -3274,  725, -482,  725, -3258, -483, 
	 733,  724, -1463, -1464, -3256,  724,  722,  721, -3245,  716, 
	-3244,  715, -1459, -3251,  719,  707, -1454, -1455, -1059,  711, 
	 706,  705, -3255,  709, -486,  709, -3239, -487,  717,  708, 
	-1454, -1455, -3237,  708,  706,  705, -3226,  700, -3225,  699, 
	-1450, -3232,  703,  691, -1445, -1446, -1057,  695,  690,  689, 
	-3236,  693, -490,  693, -3220, -491,  701,  692, -1445, -1446, 
	-3218,  692,  690,  689, -3207,  684, -3206,  683, -1441, -3213, 
	 687,  675, -1436, -1437, -1055,  679,  674,  673, -3217,  677, 
	-494,  677, -3201, -495,  685,  676, -1436, -1437, -3199,  676, 
	 674,  673, -3188,  668, -3187,  667, -1432, -3194,  671,  659, 
	-1427, -1428, -1053,  663,  658,  657, -3198,  661, -498,  661, 
	-3182, -499,  669,  660, -1427, -1428, -3180,  660,  658,  657, 
	-3169,  652, -3168,  651, -1423, -3175,  655,  643, -1418, -1419, 
	-1051,  647,  642,  641, -3179,  645, -502,  645, -3163, -503, 
	 653,  644, -1418, -1419, -3161,  644,  642,  641, -3150,  636, 
	-3149,  635, -1414, -3156,  639,  627, -1409, -1410, -1049,  631, 
	 626,  625, -3160,  629, -506,  629, -3144, -507,  637,  628, 
	-1409, -1410, -3142,  628,  626,  625, -3131,  620, -3130,  619, 
	-1405, -3137,  623,  611, -1400, -1401, -1047,  615,  610,  609, 
	-3141,  613, -510,  613, -3125, -511,  621,  612, -1400, -1401, 
	-3123,  612,  610,  609, -3112,  604, -3111,  603, -1396, -3118, 
	 607,  595, -1391, -1392, -1045,  599,  594,  593, -3122,  597, 
	-514,  597, -3106, -515,  605,  596, -1391, -1392, -3104,  596, 
	 594,  593, -3093,  588, -3092,  587, -1387, -3099,  591,  579, 
	-1382, -1383, -1043,  583,  578,  577, -3103,  581, -518,  581, 
	-3087, -519,  589,  580, -1382, -1383, -3085,  580,  578,  577, 
	-3074,  572, -3073,  571, -1378, -3080,  575,  563, -1373, -1374, 
	-1041,  567,  562,  561, -3084,  565, -522,  565, -3068, -523, 
	 573,  564, -1373, -1374, -3066,  564,  562,  561, -3055,  556, 
	-3054,  555, -1369, -3061,  559,  547, -1364, -1365, -1039,  551, 
	 546,  545, -3065,  549, -526,  549, -3049, -527,  557,  548, 
	-1364, -1365, -3047,  548,  546,  545, -3036,  540, -3035,  539, 
	-1360, -3042,  543,  531, -1355, -1356, -1037,  535,  530,  529, 
	-3046,  533, -530,  533, -3030, -531,  541,  532, -1355, -1356, 
	-3028,  532,  530,  529, -3017,  524, -3016,  523, -1351, -3023, 
	 527,  515, -1346, -1347, -1035,  519,  514,  513, -3027,  517, 
	-534,  517, -3011, -535,  525,  516, -1346, -1347, -3009,  516, 
	 514,  513, -2998,  508, -2997,  507, -1342, -3004,  511,  499, 
	-1337, -1338, -1033,  503,  498,  497, -3008,  501, -538,  501, 
	-2992, -539,  509,  500, -1337, -1338, -2990,  500,  498,  497, 
	-2979,  492, -2978,  491, -1333, -2985,  495,  483, -1328, -1329, 
	-1031,  487,  482,  481, -2989,  485, -542,  485, -2973, -543, 
	 493,  484, -1328, -1329, -2971,  484,  482,  481, -2960,  476, 
	-2959,  475, -1324, -2966,  479,  467, -1319, -1320, -1029,  471, 
	 466,  465, -2970,  469, -546,  469, -2954, -547,  477,  468, 
	-1319, -1320, -2952,  468,  466,  465, -2941,  460, -2940,  459, 
	-1315, -2947,  463,  451, -1310, -1311, -1027,  455,  450,  449, 
	-2951,  453, -550,  453, -2935, -551,  461,  452, -1310, -1311, 
	-2933,  452,  450,  449, -2922,  444, -2921,  443, -1306, -2928, 
	 447,  435, -1301, -1302, -1025,  439,  434,  433, -2932,  437, 
	-554,  437, -2916, -555,  445,  436, -1301, -1302, -2914,  436, 
	 434,  433, -2903,  428, -2902,  427, -1297, -2909,  431,  419, 
	-1292, -1293, -1023,  423,  418,  417, -2913,  421, -558,  421, 
	-2897, -559,  429,  420, -1292, -1293, -2895,  420,  418,  417, 
	-2884,  412, -2883,  411, -1288, -2890,  415,  403, -1283, -1284, 
	-1021,  407,  402,  401, -2894,  405, -562,  405, -2878, -563, 
	 413,  404, -1283, -1284, -2876,  404,  402,  401, -2865,  396, 
	-2864,  395, -1279, -2871,  399,  387, -1274, -1275, -1019,  391, 
	 386,  385, -2875,  389, -566,  389, -2859, -567,  397,  388, 
	-1274, -1275, -2857,  388,  386,  385, -2846,  380, -2845,  379, 
	-1270, -2852,  383,  371, -1265, -1266, -1017,  375,  370,  369, 
	-2856,  373, -570,  373, -2840, -571,  381,  372, -1265, -1266, 
	-2838,  372,  370,  369, -2827,  364, -2826,  363, -1261, -2833, 
	 367,  355, -1256, -1257, -1015,  359,  354,  353, -2837,  357, 
	-574,  357, -2821, -575,  365,  356, -1256, -1257, -2819,  356, 
	 354,  353, -2808,  348, -2807,  347, -1252, -2814,  351,  339, 
	-1247, -1248, -1013,  343,  338,  337, -2818,  341, -578,  341, 
	-2802, -579,  349,  340, -1247, -1248, -2800,  340,  338,  337, 
	-2789,  332, -2788,  331, -1243, -2795,  335,  323, -1238, -1239, 
	-1011,  327,  322,  321, -2799,  325, -582,  325, -2783, -583, 
	 333,  324, -1238, -1239, -2781,  324,  322,  321, -2770,  316, 
	-2769,  315, -1234, -2776,  319,  307, -1229, -1230, -1009,  311, 
	 306,  305, -2780,  309, -586,  309, -2764, -587,  317,  308, 
	-1229, -1230, -2762,  308,  306,  305, -2751,  300, -2750,  299, 
	-1225, -2757,  303,  291, -1220, -1221, -1007,  295,  290,  289, 
	-2761,  293, -590,  293, -2745, -591,  301,  292, -1220, -1221, 
	-2743,  292,  290,  289, -2732,  284, -2731,  283, -1216, -2738, 
	 287,  275, -1211, -1212, -1005,  279,  274,  273, -2742,  277, 
	-594,  277, -2726, -595,  285,  276, -1211, -1212, -2724,  276, 
	 274,  273, -2713,  268, -2712,  267, -1207, -2719,  271,  259, 
	-1202, -1203, -1003,  263,  258,  257, -2723,  261, -598,  261, 
	-2707, -599,  269,  260, -1202, -1203, -2705,  260,  258,  257, 
	-2598, -4587, -2599, -4595,   -1, 1856, 1849, 1846, 1845, 1843, 
	-4599, -4603, 1845, 1844, -1001, -1000, 1854, 1853, -2093, -2094, 
	1842, 1841, -2593, -4568, -2594, -4576,   -2, 1840, 1833, 1830, 
	1829, 1827, -4580, -4584, 1829, 1828, -999, -998, 1838, 1837, 
	-2084, -2085, 1826, 1825, -2588, -4549, -2589, -4557,   -3, 1824, 
	1817, 1814, 1813, 1811, -4561, -4565, 1813, 1812, -997, -996, 
	1822, 1821, -2075, -2076, 1810, 1809, -2583, -4530, -2584, -4538, 
	  -4, 1808, 1801, 1798, 1797, 1795, -4542, -4546, 1797, 1796, 
	-995, -994, 1806, 1805, -2066, -2067, 1794, 1793, -2578, -4511, 
	-2579, -4519,   -5, 1792, 1785, 1782, 1781, 1779, -4523, -4527, 
	1781, 1780, -993, -992, 1790, 1789, -2057, -2058, 1778, 1777, 
	-2573, -4492, -2574, -4500,   -6, 1776, 1769, 1766, 1765, 1763, 
	-4504, -4508, 1765, 1764, -991, -990, 1774, 1773, -2048, -2049, 
	1762, 1761, -2568, -4473, -2569, -4481,   -7, 1760, 1753, 1750, 
	1749, 1747, -4485, -4489, 1749, 1748, -989, -988, 1758, 1757, 
	-2039, -2040, 1746, 1745, -2563, -4454, -2564, -4462,   -8, 1744, 
	1737, 1734, 1733, 1731, -4466, -4470, 1733, 1732, -987, -986, 
	1742, 1741, -2030, -2031, 1730, 1729, -2558, -4435, -2559, -4443, 
	  -9, 1728, 1721, 1718, 1717, 1715, -4447, -4451, 1717, 1716, 
	-985, -984, 1726, 1725, -2021, -2022, 1714, 1713, -2553, -4416, 
	-2554, -4424,  -10, 1712, 1705, 1702, 1701, 1699, -4428, -4432, 
	1701, 1700, -983, -982, 1710, 1709, -2012, -2013, 1698, 1697, 
	-2548, -4397, -2549, -4405,  -11, 1696, 1689, 1686, 1685, 1683, 
	-4409, -4413, 1685, 1684, -981, -980, 1694, 1693, -2003, -2004, 
	1682, 1681, -2543, -4378, -2544, -4386,  -12, 1680, 1673, 1670, 
	1669, 1667, -4390, -4394, 1669, 1668, -979, -978, 1678, 1677, 
	-1994, -1995, 1666, 1665, -2538, -4359, -2539, -4367,  -13, 1664, 
	1657, 1654, 1653, 1651, -4371, -4375, 1653, 1652, -977, -976, 
	1662, 1661, -1985, -1986, 1650, 1649, -2533, -4340, -2534, -4348, 
	 -14, 1648, 1641, 1638, 1637, 1635, -4352, -4356, 1637, 1636, 
	-975, -974, 1646, 1645, -1976, -1977, 1634, 1633, -2528, -4321, 
	-2529, -4329,  -15, 1632, 1625, 1622, 1621, 1619, -4333, -4337, 
	1621, 1620, -973, -972, 1630, 1629, -1967, -1968, 1618, 1617, 
	-2523, -4302, -2524, -4310,  -16, 1616, 1609, 1606, 1605, 1603, 
	-4314, -4318, 1605, 1604, -971, -970, 1614, 1613, -1958, -1959, 
	1602, 1601, -2518, -4283, -2519, -4291,  -17, 1600, 1593, 1590, 
	1589, 1587, -4295, -4299, 1589, 1588, -969, -968, 1598, 1597, 
	-1949, -1950, 1586, 1585, -2513, -4264, -2514, -4272,  -18, 1584, 
	1577, 1574, 1573, 1571, -4276, -4280, 1573, 1572, -967, -966, 
	1582, 1581, -1940, -1941, 1570, 1569, -2508, -4245, -2509, -4253, 
	 -19, 1568, 1561, 1558, 1557, 1555, -4257, -4261, 1557, 1556, 
	-965, -964, 1566, 1565, -1931, -1932, 1554, 1553, -2503, -4226, 
	-2504, -4234,  -20, 1552, 1545, 1542, 1541, 1539, -4238, -4242, 
	1541, 1540, -963, -962, 1550, 1549, -1922, -1923, 1538, 1537, 
	-2498, -4207, -2499, -4215,  -21, 1536, 1529, 1526, 1525, 1523, 
	-4219, -4223, 1525, 1524, -961, -960, 1534, 1533, -1913, -1914, 
	1522, 1521, -2493, -4188, -2494, -4196,  -22, 1520, 1513, 1510, 
	1509, 1507, -4200, -4204, 1509, 1508, -959, -958, 1518, 1517, 
	-1904, -1905, 1506, 1505, -2488, -4169, -2489, -4177,  -23, 1504, 
	1497, 1494, 1493, 1491, -4181, -4185, 1493, 1492, -957, -956, 
	1502, 1501, -1895, -1896, 1490, 1489, -2483, -4150, -2484, -4158, 
	 -24, 1488, 1481, 1478, 1477, 1475, -4162, -4166, 1477, 1476, 
	-955, -954, 1486, 1485, -1886, -1887, 1474, 1473, -2478, -4131, 
	-2479, -4139,  -25, 1472, 1465, 1462, 1461, 1459, -4143, -4147, 
	1461, 1460, -953, -952, 1470, 1469, -1877, -1878, 1458, 1457, 
	-2473, -4112, -2474, -4120,  -26, 1456, 1449, 1446, 1445, 1443, 
	-4124, -4128, 1445, 1444, -951, -950, 1454, 1453, -1868, -1869, 
	1442, 1441, -2468, -4093, -2469, -4101,  -27, 1440, 1433, 1430, 
	1429, 1427, -4105, -4109, 1429, 1428, -949, -948, 1438, 1437, 
	-1859, -1860, 1426, 1425, -2463, -4074, -2464, -4082,  -28, 1424, 
	1417, 1414, 1413, 1411, -4086, -4090, 1413, 1412, -947, -946, 
	1422, 1421, -1850, -1851, 1410, 1409, -2458, -4055, -2459, -4063, 
	 -29, 1408, 1401, 1398, 1397, 1395, -4067, -4071, 1397, 1396, 
	-945, -944, 1406, 1405, -1841, -1842, 1394, 1393, -2453, -4036, 
	-2454, -4044,  -30, 1392, 1385, 1382, 1381, 1379, -4048, -4052, 
	1381, 1380, -943, -942, 1390, 1389, -1832, -1833, 1378, 1377, 
	-2448, -4017, -2449, -4025,  -31, 1376, 1369, 1366, 1365, 1363, 
	-4029, -4033, 1365, 1364, -941, -940, 1374, 1373, -1823, -1824, 
	1362, 1361, -2443, -3998, -2444, -4006,  -32, 1360, 1353, 1350, 
	1349, 1347, -4010, -4014, 1349, 1348, -939, -938, 1358, 1357, 
	-1814, -1815, 1346, 1345, -2438, -3979, -2439, -3987,  -33, 1344, 
	1337, 1334, 1333, 1331, -3991, -3995, 1333, 1332, -937, -936, 
	1342, 1341, -1805, -1806, 1330, 1329, -2433, -3960, -2434, -3968, 
	 -34, 1328, 1321, 1318, 1317, 1315, -3972, -3976, 1317, 1316, 
	-935, -934, 1326, 1325, -1796, -1797, 1314, 1313, -2428, -3941, 
	-2429, -3949,  -35, 1312, 1305, 1302, 1301, 1299, -3953, -3957, 
	1301, 1300, -933, -932, 1310, 1309, -1787, -1788, 1298, 1297, 
	-2423, -3922, -2424, -3930,  -36, 1296, 1289, 1286, 1285, 1283, 
	-3934, -3938, 1285, 1284, -931, -930, 1294, 1293, -1778, -1779, 
	1282, 1281, -2418, -3903, -2419, -3911,  -37, 1280, 1273, 1270, 
	1269, 1267, -3915, -3919, 1269, 1268, -929, -928, 1278, 1277, 
	-1769, -1770, 1266, 1265, -2413, -3884, -2414, -3892,  -38, 1264, 
	1257, 1254, 1253, 1251, -3896, -3900, 1253, 1252, -927, -926, 
	1262, 1261, -1760, -1761, 1250, 1249, -2408, -3865, -2409, -3873, 
	 -39, 1248, 1241, 1238, 1237, 1235, -3877, -3881, 1237, 1236, 
	-925, -924, 1246, 1245, -1751, -1752, 1234, 1233, -2403, -3846, 
	-2404, -3854,  -40, 1232, 1225, 1222, 1221, 1219, -3858, -3862, 
	1221, 1220, -923, -922, 1230, 1229, -1742, -1743, 1218, 1217, 
	-2398, -3827, -2399, -3835,  -41, 1216, 1209, 1206, 1205, 1203, 
	-3839, -3843, 1205, 1204, -921, -920, 1214, 1213, -1733, -1734, 
	1202, 1201, -2393, -3808, -2394, -3816,  -42, 1200, 1193, 1190, 
	1189, 1187, -3820, -3824, 1189, 1188, -919, -918, 1198, 1197, 
	-1724, -1725, 1186, 1185, -2388, -3789, -2389, -3797,  -43, 1184, 
	1177, 1174, 1173, 1171, -3801, -3805, 1173, 1172, -917, -916, 
	1182, 1181, -1715, -1716, 1170, 1169, -2383, -3770, -2384, -3778, 
	 -44, 1168, 1161, 1158, 1157, 1155, -3782, -3786, 1157, 1156, 
	-915, -914, 1166, 1165, -1706, -1707, 1154, 1153, -2378, -3751, 
	-2379, -3759,  -45, 1152, 1145, 1142, 1141, 1139, -3763, -3767, 
	1141, 1140, -913, -912, 1150, 1149, -1697, -1698, 1138, 1137, 
	-2373, -3732, -2374, -3740,  -46, 1136, 1129, 1126, 1125, 1123, 
	-3744, -3748, 1125, 1124, -911, -910, 1134, 1133, -1688, -1689, 
	1122, 1121, -2368, -3713, -2369, -3721,  -47, 1120, 1113, 1110, 
	1109, 1107, -3725, -3729, 1109, 1108, -909, -908, 1118, 1117, 
	-1679, -1680, 1106, 1105, -2363, -3694, -2364, -3702,  -48, 1104, 
	1097, 1094, 1093, 1091, -3706, -3710, 1093, 1092, -907, -906, 
	1102, 1101, -1670, -1671, 1090, 1089, -2358, -3675, -2359, -3683, 
	 -49, 1088, 1081, 1078, 1077, 1075, -3687, -3691, 1077, 1076, 
	-905, -904, 1086, 1085, -1661, -1662, 1074, 1073, -2353, -3656, 
	-2354, -3664,  -50, 1072, 1065, 1062, 1061, 1059, -3668, -3672, 
	1061, 1060, -903, -902, 1070, 1069, -1652, -1653, 1058, 1057, 
	-2348, -3637, -2349, -3645,  -51, 1056, 1049, 1046, 1045, 1043, 
	-3649, -3653, 1045, 1044, -901, -900, 1054, 1053, -1643, -1644, 
	1042, 1041, -2343, -3618, -2344, -3626,  -52, 1040, 1033, 1030, 
	1029, 1027, -3630, -3634, 1029, 1028, -899, -898, 1038, 1037, 
	-1634, -1635, 1026, 1025, -2338, -3599, -2339, -3607,  -53, 1024, 
	1017, 1014, 1013, 1011, -3611, -3615, 1013, 1012, -897, -896, 
	1022, 1021, -1625, -1626, 1010, 1009, -2333, -3580, -2334, -3588, 
	 -54, 1008, 1001,  998,  997,  995, -3592, -3596,  997,  996, 
	-895, -894, 1006, 1005, -1616, -1617,  994,  993, -2328, -3561, 
	-2329, -3569,  -55,  992,  985,  982,  981,  979, -3573, -3577, 
	 981,  980, -893, -892,  990,  989, -1607, -1608,  978,  977, 
	-2323, -3542, -2324, -3550,  -56,  976,  969,  966,  965,  963, 
	-3554, -3558,  965,  964, -891, -890,  974,  973, -1598, -1599, 
	 962,  961, -2318, -3523, -2319, -3531,  -57,  960,  953,  950, 
	 949,  947, -3535, -3539,  949,  948, -889, -888,  958,  957, 
	-1589, -1590,  946,  945, -2313, -3504, -2314, -3512,  -58,  944, 
	 937,  934,  933,  931, -3516, -3520,  933,  932, -887, -886, 
	 942,  941, -1580, -1581,  930,  929, -2308, -3485, -2309, -3493, 
	 -59,  928,  921,  918,  917,  915, -3497, -3501,  917,  916, 
	-885, -884,  926,  925, -1571, -1572,  914,  913, -2303, -3466, 
	-2304, -3474,  -60,  912,  905,  902,  901,  899, -3478, -3482, 
	 901,  900, -883, -882,  910,  909, -1562, -1563,  898,  897, 
	-2298, -3447, -2299, -3455,  -61,  896,  889,  886,  885,  883, 
	-3459, -3463,  885,  884, -881, -880,  894,  893, -1553, -1554, 
	 882,  881, -2293, -3428, -2294, -3436,  -62,  880,  873,  870, 
	 869,  867, -3440, -3444,  869,  868, -879, -878,  878,  877, 
	-1544, -1545,  866,  865, -2288, -3409, -2289, -3417,  -63,  864, 
	 857,  854,  853,  851, -3421, -3425,  853,  852, -877, -876, 
	 862,  861, -1535, -1536,  850,  849, -2283, -3390, -2284, -3398, 
	 -64,  848,  841,  838,  837,  835, -3402, -3406,  837,  836, 
	-875, -874,  846,  845, -1526, -1527,  834,  833, -2278, -3371, 
	-2279, -3379,  -65,  832,  825,  822,  821,  819, -3383, -3387, 
	 821,  820, -873, -872,  830,  829, -1517, -1518,  818,  817, 
	-2273, -3352, -2274, -3360,  -66,  816,  809,  806,  805,  803, 
	-3364, -3368,  805,  804, -871, -870,  814,  813, -1508, -1509, 
	 802,  801, -2268, -3333, -2269, -3341,  -67,  800,  793,  790, 
	 789,  787, -3345, -3349,  789,  788, -869, -868,  798,  797, 
	-1499, -1500,  786,  785, -2263, -3314, -2264, -3322,  -68,  784, 
	 777,  774,  773,  771, -3326, -3330,  773,  772, -867, -866, 
	 782,  781, -1490, -1491,  770,  769, -2258, -3295, -2259, -3303, 
	 -69,  768,  761,  758,  757,  755, -3307, -3311,  757,  756, 
	-865, -864,  766,  765, -1481, -1482,  754,  753, -2253, -3276, 
	-2254, -3284,  -70,  752,  745,  742,  741,  739, -3288, -3292, 
	 741,  740, -863, -862,  750,  749, -1472, -1473,  738,  737, 
	-2248, -3257, -2249, -3265,  -71,  736,  729,  726,  725,  723, 
	-3269, -3273,  725,  724, -861, -860,  734,  733, -1463, -1464, 
	 722,  721, -2243, -3238, -2244, -3246,  -72,  720,  713,  710, 
	 709,  707, -3250, -3254,  709,  708, -859, -858,  718,  717, 
	-1454, -1455,  706,  705, -2238, -3219, -2239, -3227,  -73,  704, 
	 697,  694,  693,  691, -3231, -3235,  693,  692, -857, -856, 
	 702,  701, -1445, -1446,  690,  689, -2233, -3200, -2234, -3208, 
	 -74,  688,  681,  678,  677,  675, -3212, -3216,  677,  676, 
	-855, -854,  686,  685, -1436, -1437,  674,  673, -2228, -3181, 
	-2229, -3189,  -75,  672,  665,  662,  661,  659, -3193, -3197, 
	 661,  660, -853, -852,  670,  669, -1427, -1428,  658,  657, 
	-2223, -3162, -2224, -3170,  -76,  656,  649,  646,  645,  643, 
	-3174, -3178,  645,  644, -851, -850,  654,  653, -1418, -1419, 
	 642,  641, -2218, -3143, -2219, -3151,  -77,  640,  633,  630, 
	 629,  627, -3155, -3159,  629,  628, -849, -848,  638,  637, 
	-1409, -1410,  626,  625, -2213, -3124, -2214, -3132,  -78,  624, 
	 617,  614,  613,  611, -3136, -3140,  613,  612, -847, -846, 
	 622,  621, -1400, -1401,  610,  609, -2208, -3105, -2209, -3113, 
	 -79,  608,  601,  598,  597,  595, -3117, -3121,  597,  596, 
	-845, -844,  606,  605, -1391, -1392,  594,  593, -2203, -3086, 
	-2204, -3094,  -80,  592,  585,  582,  581,  579, -3098, -3102, 
	 581,  580, -843, -842,  590,  589, -1382, -1383,  578,  577, 
	-2198, -3067, -2199, -3075,  -81,  576,  569,  566,  565,  563, 
	-3079, -3083,  565,  564, -841, -840,  574,  573, -1373, -1374, 
	 562,  561, -2193, -3048, -2194, -3056,  -82,  560,  553,  550, 
	 549,  547, -3060, -3064,  549,  548, -839, -838,  558,  557, 
	-1364, -1365,  546,  545, -2188, -3029, -2189, -3037,  -83,  544, 
	 537,  534,  533,  531, -3041, -3045,  533,  532, -837, -836, 
	 542,  541, -1355, -1356,  530,  529, -2183, -3010, -2184, -3018, 
	 -84,  528,  521,  518,  517,  515, -3022, -3026,  517,  516, 
	-835, -834,  526,  525, -1346, -1347,  514,  513, -2178, -2991, 
	-2179, -2999,  -85,  512,  505,  502,  501,  499, -3003, -3007, 
	 501,  500, -833, -832,  510,  509, -1337, -1338,  498,  497, 
	-2173, -2972, -2174, -2980,  -86,  496,  489,  486,  485,  483, 
	-2984, -2988,  485,  484, -831, -830,  494,  493, -1328, -1329, 
	 482,  481, -2168, -2953, -2169, -2961,  -87,  480,  473,  470, 
	 469,  467, -2965, -2969,  469,  468, -829, -828,  478,  477, 
	-1319, -1320,  466,  465, -2163, -2934, -2164, -2942,  -88,  464, 
	 457,  454,  453,  451, -2946, -2950,  453,  452, -827, -826, 
	 462,  461, -1310, -1311,  450,  449, -2158, -2915, -2159, -2923, 
	 -89,  448,  441,  438,  437,  435, -2927, -2931,  437,  436, 
	-825, -824,  446,  445, -1301, -1302,  434,  433, -2153, -2896, 
	-2154, -2904,  -90,  432,  425,  422,  421,  419, -2908, -2912, 
	 421,  420, -823, -822,  430,  429, -1292, -1293,  418,  417, 
	-2148, -2877, -2149, -2885,  -91,  416,  409,  406,  405,  403, 
	-2889, -2893,  405,  404, -821, -820,  414,  413, -1283, -1284, 
	 402,  401, -2143, -2858, -2144, -2866,  -92,  400,  393,  390, 
	 389,  387, -2870, -2874,  389,  388, -819, -818,  398,  397, 
	-1274, -1275,  386,  385, -2138, -2839, -2139, -2847,  -93,  384, 
	 377,  374,  373,  371, -2851, -2855,  373,  372, -817, -816, 
	 382,  381, -1265, -1266,  370,  369, -2133, -2820, -2134, -2828, 
	 -94,  368,  361,  358,  357,  355, -2832, -2836,  357,  356, 
	-815, -814,  366,  365, -1256, -1257,  354,  353, -2128, -2801, 
	-2129, -2809,  -95,  352,  345,  342,  341,  339, -2813, -2817, 
	 341,  340, -813, -812,  350,  349, -1247, -1248,  338,  337, 
	-2123, -2782, -2124, -2790,  -96,  336,  329,  326,  325,  323, 
	-2794, -2798,  325,  324, -811, -810,  334,  333, -1238, -1239, 
	 322,  321, -2118, -2763, -2119, -2771,  -97,  320,  313,  310, 
	 309,  307, -2775, -2779,  309,  308, -809, -808,  318,  317, 
	-1229, -1230,  306,  305, -2113, -2744, -2114, -2752,  -98,  304, 
	 297,  294,  293,  291, -2756, -2760,  293,  292, -807, -806, 
	 302,  301, -1220, -1221,  290,  289, -2108, -2725, -2109, -2733, 
	 -99,  288,  281,  278,  277,  275, -2737, -2741,  277,  276, 
	-805, -804,  286,  285, -1211, -1212,  274,  273, -2103, -2706, 
	-2104, -2714, -100,  272,  265,  262,  261,  259, -2718, -2722, 
	 261,  260, -803, -802,  270,  269, -1202, -1203,  258,  257, 
	-801, 1848, -4602, 1855, -4601, 1845, -800, 1832, -4583, 1839, 
	-4582, 1829, -799, 1816, -4564, 1823, -4563, 1813, -798, 1800, 
	-4545, 1807, -4544, 1797, -797, 1784, -4526, 1791, -4525, 1781, 
	-796, 1768, -4507, 1775, -4506, 1765, -795, 1752, -4488, 1759, 
	-4487, 1749, -794, 1736, -4469, 1743, -4468, 1733, -793, 1720, 
	-4450, 1727, -4449, 1717, -792, 1704, -4431, 1711, -4430, 1701, 
	-791, 1688, -4412, 1695, -4411, 1685, -790, 1672, -4393, 1679, 
	-4392, 1669, -789, 1656, -4374, 1663, -4373, 1653, -788, 1640, 
	-4355, 1647, -4354, 1637, -787, 1624, -4336, 1631, -4335, 1621, 
	-786, 1608, -4317, 1615, -4316, 1605, -785, 1592, -4298, 1599, 
	-4297, 1589, -784, 1576, -4279, 1583, -4278, 1573, -783, 1560, 
	-4260, 1567, -4259, 1557, -782, 1544, -4241, 1551, -4240, 1541, 
	-781, 1528, -4222, 1535, -4221, 1525, -780, 1512, -4203, 1519, 
	-4202, 1509, -779, 1496, -4184, 1503, -4183, 1493, -778, 1480, 
	-4165, 1487, -4164, 1477, -777, 1464, -4146, 1471, -4145, 1461, 
	-776, 1448, -4127, 1455, -4126, 1445, -775, 1432, -4108, 1439, 
	-4107, 1429, -774, 1416, -4089, 1423, -4088, 1413, -773, 1400, 
	-4070, 1407, -4069, 1397, -772, 1384, -4051, 1391, -4050, 1381, 
	-771, 1368, -4032, 1375, -4031, 1365, -770, 1352, -4013, 1359, 
	-4012, 1349, -769, 1336, -3994, 1343, -3993, 1333, -768, 1320, 
	-3975, 1327, -3974, 1317, -767, 1304, -3956, 1311, -3955, 1301, 
	-766, 1288, -3937, 1295, -3936, 1285, -765, 1272, -3918, 1279, 
	-3917, 1269, -764, 1256, -3899, 1263, -3898, 1253, -763, 1240, 
	-3880, 1247, -3879, 1237, -762, 1224, -3861, 1231, -3860, 1221, 
	-761, 1208, -3842, 1215, -3841, 1205, -760, 1192, -3823, 1199, 
	-3822, 1189, -759, 1176, -3804, 1183, -3803, 1173, -758, 1160, 
	-3785, 1167, -3784, 1157, -757, 1144, -3766, 1151, -3765, 1141, 
	-756, 1128, -3747, 1135, -3746, 1125, -755, 1112, -3728, 1119, 
	-3727, 1109, -754, 1096, -3709, 1103, -3708, 1093, -753, 1080, 
	-3690, 1087, -3689, 1077, -752, 1064, -3671, 1071, -3670, 1061, 
	-751, 1048, -3652, 1055, -3651, 1045, -750, 1032, -3633, 1039, 
	-3632, 1029, -749, 1016, -3614, 1023, -3613, 1013, -748, 1000, 
	-3595, 1007, -3594,  997, -747,  984, -3576,  991, -3575,  981, 
	-746,  968, -3557,  975, -3556,  965, -745,  952, -3538,  959, 
	-3537,  949, -744,  936, -3519,  943, -3518,  933, -743,  920, 
	-3500,  927, -3499,  917, -742,  904, -3481,  911, -3480,  901, 
	-741,  888, -3462,  895, -3461,  885, -740,  872, -3443,  879, 
	-3442,  869, -739,  856, -3424,  863, -3423,  853, -738,  840, 
	-3405,  847, -3404,  837, -737,  824, -3386,  831, -3385,  821, 
	-736,  808, -3367,  815, -3366,  805, -735,  792, -3348,  799, 
	-3347,  789, -734,  776, -3329,  783, -3328,  773, -733,  760, 
	-3310,  767, -3309,  757, -732,  744, -3291,  751, -3290,  741, 
	-731,  728, -3272,  735, -3271,  725, -730,  712, -3253,  719, 
	-3252,  709, -729,  696, -3234,  703, -3233,  693, -728,  680, 
	-3215,  687, -3214,  677, -727,  664, -3196,  671, -3195,  661, 
	-726,  648, -3177,  655, -3176,  645, -725,  632, -3158,  639, 
	-3157,  629, -724,  616, -3139,  623, -3138,  613, -723,  600, 
	-3120,  607, -3119,  597, -722,  584, -3101,  591, -3100,  581, 
	-721,  568, -3082,  575, -3081,  565, -720,  552, -3063,  559, 
	-3062,  549, -719,  536, -3044,  543, -3043,  533, -718,  520, 
	-3025,  527, -3024,  517, -717,  504, -3006,  511, -3005,  501, 
	-716,  488, -2987,  495, -2986,  485, -715,  472, -2968,  479, 
	-2967,  469, -714,  456, -2949,  463, -2948,  453, -713,  440, 
	-2930,  447, -2929,  437, -712,  424, -2911,  431, -2910,  421, 
	-711,  408, -2892,  415, -2891,  405, -710,  392, -2873,  399, 
	-2872,  389, -709,  376, -2854,  383, -2853,  373, -708,  360, 
	-2835,  367, -2834,  357, -707,  344, -2816,  351, -2815,  341, 
	-706,  328, -2797,  335, -2796,  325, -705,  312, -2778,  319, 
	-2777,  309, -704,  296, -2759,  303, -2758,  293, -703,  280, 
	-2740,  287, -2739,  277, -702,  264, -2721,  271, -2720,  261,   -1
};
/* Pivot of a state's list in yyact, for states below YYNPACT. States with equal lists share a
   pivot: the start state 2601 and state 100 both point to 500, since a program and its next part
   begin with the same tokens. Pivots reach 9599 and state codes -4604, which fits the 16 bits of a
   short. */
static short yypact[] = {
	1017, 1047, 1077, 1107, 1137, 1167, 1197, 1227, 1257, 1287, 
	1317, 1347, 1377, 1407, 1437, 1467, 1497, 1527, 1557, 1587, 
	1617, 1647, 1677, 1707, 1737, 1767, 1797, 1827, 1857, 1887, 
	1917, 1947, 1977, 2007, 2037, 2067, 2097, 2127, 2157, 2187, 
	2217, 2247, 2277, 2307, 2337, 2367, 2397, 2427, 2457, 2487, 
	2517, 2547, 2577, 2607, 2637, 2667, 2697, 2727, 2757, 2787, 
	2817, 2847, 2877, 2907, 2937, 2967, 2997, 3027, 3057, 3087, 
	3117, 3147, 3177, 3207, 3237, 3267, 3297, 3327, 3357, 3387, 
	3417, 3447, 3477, 3507, 3537, 3567, 3597, 3627, 3657, 3687, 
	3717, 3747, 3777, 3807, 3837, 3867, 3897, 3927, 3957, 3987, 
	 500, 4006, 4034, 4062, 4090, 4118, 4146, 4174, 4202, 4230, 
	4258, 4286, 4314, 4342, 4370, 4398, 4426, 4454, 4482, 4510, 
	4538, 4566, 4594, 4622, 4650, 4678, 4706, 4734, 4762, 4790, 
	4818, 4846, 4874, 4902, 4930, 4958, 4986, 5014, 5042, 5070, 
	5098, 5126, 5154, 5182, 5210, 5238, 5266, 5294, 5322, 5350, 
	5378, 5406, 5434, 5462, 5490, 5518, 5546, 5574, 5602, 5630, 
	5658, 5686, 5714, 5742, 5770, 5798, 5826, 5854, 5882, 5910, 
	5938, 5966, 5994, 6022, 6050, 6078, 6106, 6134, 6162, 6190, 
	6218, 6246, 6274, 6302, 6330, 6358, 6386, 6414, 6442, 6470, 
	6498, 6526, 6554, 6582, 6610, 6638, 6666, 6694, 6722, 6750, 
	6778, 6816, 4006, 6820, 6820, 6838, 4034, 6842, 6842, 6860, 
	4062, 6864, 6864, 6882, 4090, 6886, 6886, 6904, 4118, 6908, 
	6908, 6926, 4146, 6930, 6930, 6948, 4174, 6952, 6952, 6970, 
	4202, 6974, 6974, 6992, 4230, 6996, 6996, 7014, 4258, 7018, 
	7018, 7036, 4286, 7040, 7040, 7058, 4314, 7062, 7062, 7080, 
	4342, 7084, 7084, 7102, 4370, 7106, 7106, 7124, 4398, 7128, 
	7128, 7146, 4426, 7150, 7150, 7168, 4454, 7172, 7172, 7190, 
	4482, 7194, 7194, 7212, 4510, 7216, 7216, 7234, 4538, 7238, 
	7238, 7256, 4566, 7260, 7260, 7278, 4594, 7282, 7282, 7300, 
	4622, 7304, 7304, 7322, 4650, 7326, 7326, 7344, 4678, 7348, 
	7348, 7366, 4706, 7370, 7370, 7388, 4734, 7392, 7392, 7410, 
	4762, 7414, 7414, 7432, 4790, 7436, 7436, 7454, 4818, 7458, 
	7458, 7476, 4846, 7480, 7480, 7498, 4874, 7502, 7502, 7520, 
	4902, 7524, 7524, 7542, 4930, 7546, 7546, 7564, 4958, 7568, 
	7568, 7586, 4986, 7590, 7590, 7608, 5014, 7612, 7612, 7630, 
	5042, 7634, 7634, 7652, 5070, 7656, 7656, 7674, 5098, 7678, 
	7678, 7696, 5126, 7700, 7700, 7718, 5154, 7722, 7722, 7740, 
	5182, 7744, 7744, 7762, 5210, 7766, 7766, 7784, 5238, 7788, 
	7788, 7806, 5266, 7810, 7810, 7828, 5294, 7832, 7832, 7850, 
	5322, 7854, 7854, 7872, 5350, 7876, 7876, 7894, 5378, 7898, 
	7898, 7916, 5406, 7920, 7920, 7938, 5434, 7942, 7942, 7960, 
	5462, 7964, 7964, 7982, 5490, 7986, 7986, 8004, 5518, 8008, 
	8008, 8026, 5546, 8030, 8030, 8048, 5574, 8052, 8052, 8070, 
	5602, 8074, 8074, 8092, 5630, 8096, 8096, 8114, 5658, 8118, 
	8118, 8136, 5686, 8140, 8140, 8158, 5714, 8162, 8162, 8180, 
	5742, 8184, 8184, 8202, 5770, 8206, 8206, 8224, 5798, 8228, 
	8228, 8246, 5826, 8250, 8250, 8268, 5854, 8272, 8272, 8290, 
	5882, 8294, 8294, 8312, 5910, 8316, 8316, 8334, 5938, 8338, 
	8338, 8356, 5966, 8360, 8360, 8378, 5994, 8382, 8382, 8400, 
	6022, 8404, 8404, 8422, 6050, 8426, 8426, 8444, 6078, 8448, 
	8448, 8466, 6106, 8470, 8470, 8488, 6134, 8492, 8492, 8510, 
	6162, 8514, 8514, 8532, 6190, 8536, 8536, 8554, 6218, 8558, 
	8558, 8576, 6246, 8580, 8580, 8598, 6274, 8602, 8602, 8620, 
	6302, 8624, 8624, 8642, 6330, 8646, 8646, 8664, 6358, 8668, 
	8668, 8686, 6386, 8690, 8690, 8708, 6414, 8712, 8712, 8730, 
	6442, 8734, 8734, 8752, 6470, 8756, 8756, 8774, 6498, 8778, 
	8778, 8796, 6526, 8800, 8800, 8818, 6554, 8822, 8822, 8840, 
	6582, 8844, 8844, 8862, 6610, 8866, 8866, 8884, 6638, 8888, 
	8888, 8906, 6666, 8910, 8910, 8928, 6694, 8932, 8932, 8950, 
	6722, 8954, 8954, 8972, 6750, 8976, 8976, 8994, 6778, 8998, 
	8998, 9001, 9007, 9013, 9019, 9025, 9031, 9037, 9043, 9049, 
	9055, 9061, 9067, 9073, 9079, 9085, 9091, 9097, 9103, 9109, 
	9115, 9121, 9127, 9133, 9139, 9145, 9151, 9157, 9163, 9169, 
	9175, 9181, 9187, 9193, 9199, 9205, 9211, 9217, 9223, 9229, 
	9235, 9241, 9247, 9253, 9259, 9265, 9271, 9277, 9283, 9289, 
	9295, 9301, 9307, 9313, 9319, 9325, 9331, 9337, 9343, 9349, 
	9355, 9361, 9367, 9373, 9379, 9385, 9391, 9397, 9403, 9409, 
	9415, 9421, 9427, 9433, 9439, 9445, 9451, 9457, 9463, 9469, 
	9475, 9481, 9487, 9493, 9499, 9505, 9511, 9517, 9523, 9529, 
	9535, 9541, 9547, 9553, 9559, 9565, 9571, 9577, 9583, 9589, 
	9595, 8983, 8961, 8939, 8917, 8895, 8873, 8851, 8829, 8807, 
	8785, 8763, 8741, 8719, 8697, 8675, 8653, 8631, 8609, 8587, 
	8565, 8543, 8521, 8499, 8477, 8455, 8433, 8411, 8389, 8367, 
	8345, 8323, 8301, 8279, 8257, 8235, 8213, 8191, 8169, 8147, 
	8125, 8103, 8081, 8059, 8037, 8015, 7993, 7971, 7949, 7927, 
	7905, 7883, 7861, 7839, 7817, 7795, 7773, 7751, 7729, 7707, 
	7685, 7663, 7641, 7619, 7597, 7575, 7553, 7531, 7509, 7487, 
	7465, 7443, 7421, 7399, 7377, 7355, 7333, 7311, 7289, 7267, 
	7245, 7223, 7201, 7179, 7157, 7135, 7113, 7091, 7069, 7047, 
	7025, 7003, 6981, 6959, 6937, 6915, 6893, 6871, 6849, 6827, 
	6805, 9599, 9597, 9593, 9591, 9587, 9585, 9581, 9579, 9575, 
	9573, 9569, 9567, 9563, 9561, 9557, 9555, 9551, 9549, 9545, 
	9543, 9539, 9537, 9533, 9531, 9527, 9525, 9521, 9519, 9515, 
	9513, 9509, 9507, 9503, 9501, 9497, 9495, 9491, 9489, 9485, 
	9483, 9479, 9477, 9473, 9471, 9467, 9465, 9461, 9459, 9455, 
	9453, 9449, 9447, 9443, 9441, 9437, 9435, 9431, 9429, 9425, 
	9423, 9419, 9417, 9413, 9411, 9407, 9405, 9401, 9399, 9395, 
	9393, 9389, 9387, 9383, 9381, 9377, 9375, 9371, 9369, 9365, 
	9363, 9359, 9357, 9353, 9351, 9347, 9345, 9341, 9339, 9335, 
	9333, 9329, 9327, 9323, 9321, 9317, 9315, 9311, 9309, 9305, 
	9303, 9299, 9297, 9293, 9291, 9287, 9285, 9281, 9279, 9275, 
	9273, 9269, 9267, 9263, 9261, 9257, 9255, 9251, 9249, 9245, 
	9243, 9239, 9237, 9233, 9231, 9227, 9225, 9221, 9219, 9215, 
	9213, 9209, 9207, 9203, 9201, 9197, 9195, 9191, 9189, 9185, 
	9183, 9179, 9177, 9173, 9171, 9167, 9165, 9161, 9159, 9155, 
	9153, 9149, 9147, 9143, 9141, 9137, 9135, 9131, 9129, 9125, 
	9123, 9119, 9117, 9113, 9111, 9107, 9105, 9101, 9099, 9095, 
	9093, 9089, 9087, 9083, 9081, 9077, 9075, 9071, 9069, 9065, 
	9063, 9059, 9057, 9053, 9051, 9047, 9045, 9041, 9039, 9035, 
	9033, 9029, 9027, 9023, 9021, 9017, 9015, 9011, 9009, 9005, 
	9003, 8990, 8983, 8968, 8961, 8946, 8939, 8924, 8917, 8902, 
	8895, 8880, 8873, 8858, 8851, 8836, 8829, 8814, 8807, 8792, 
	8785, 8770, 8763, 8748, 8741, 8726, 8719, 8704, 8697, 8682, 
	8675, 8660, 8653, 8638, 8631, 8616, 8609, 8594, 8587, 8572, 
	8565, 8550, 8543, 8528, 8521, 8506, 8499, 8484, 8477, 8462, 
	8455, 8440, 8433, 8418, 8411, 8396, 8389, 8374, 8367, 8352, 
	8345, 8330, 8323, 8308, 8301, 8286, 8279, 8264, 8257, 8242, 
	8235, 8220, 8213, 8198, 8191, 8176, 8169, 8154, 8147, 8132, 
	8125, 8110, 8103, 8088, 8081, 8066, 8059, 8044, 8037, 8022, 
	8015, 8000, 7993, 7978, 7971, 7956, 7949, 7934, 7927, 7912, 
	7905, 7890, 7883, 7868, 7861, 7846, 7839, 7824, 7817, 7802, 
	7795, 7780, 7773, 7758, 7751, 7736, 7729, 7714, 7707, 7692, 
	7685, 7670, 7663, 7648, 7641, 7626, 7619, 7604, 7597, 7582, 
	7575, 7560, 7553, 7538, 7531, 7516, 7509, 7494, 7487, 7472, 
	7465, 7450, 7443, 7428, 7421, 7406, 7399, 7384, 7377, 7362, 
	7355, 7340, 7333, 7318, 7311, 7296, 7289, 7274, 7267, 7252, 
	7245, 7230, 7223, 7208, 7201, 7186, 7179, 7164, 7157, 7142, 
	7135, 7120, 7113, 7098, 7091, 7076, 7069, 7054, 7047, 7032, 
	7025, 7010, 7003, 6988, 6981, 6966, 6959, 6944, 6937, 6922, 
	6915, 6900, 6893, 6878, 6871, 6856, 6849, 6834, 6827, 6812, 
	6805, 3977, 3977, 6797, 6792, 6789, 6787, 6783, 6775, 6773, 
	3947, 3947, 6769, 6764, 6761, 6759, 6755, 6747, 6745, 3917, 
	3917, 6741, 6736, 6733, 6731, 6727, 6719, 6717, 3887, 3887, 
	6713, 6708, 6705, 6703, 6699, 6691, 6689, 3857, 3857, 6685, 
	6680, 6677, 6675, 6671, 6663, 6661, 3827, 3827, 6657, 6652, 
	6649, 6647, 6643, 6635, 6633, 3797, 3797, 6629, 6624, 6621, 
	6619, 6615, 6607, 6605, 3767, 3767, 6601, 6596, 6593, 6591, 
	6587, 6579, 6577, 3737, 3737, 6573, 6568, 6565, 6563, 6559, 
	6551, 6549, 3707, 3707, 6545, 6540, 6537, 6535, 6531, 6523, 
	6521, 3677, 3677, 6517, 6512, 6509, 6507, 6503, 6495, 6493, 
	3647, 3647, 6489, 6484, 6481, 6479, 6475, 6467, 6465, 3617, 
	3617, 6461, 6456, 6453, 6451, 6447, 6439, 6437, 3587, 3587, 
	6433, 6428, 6425, 6423, 6419, 6411, 6409, 3557, 3557, 6405, 
	6400, 6397, 6395, 6391, 6383, 6381, 3527, 3527, 6377, 6372, 
	6369, 6367, 6363, 6355, 6353, 3497, 3497, 6349, 6344, 6341, 
	6339, 6335, 6327, 6325, 3467, 3467, 6321, 6316, 6313, 6311, 
	6307, 6299, 6297, 3437, 3437, 6293, 6288, 6285, 6283, 6279, 
	6271, 6269, 3407, 3407, 6265, 6260, 6257, 6255, 6251, 6243, 
	6241, 3377, 3377, 6237, 6232, 6229, 6227, 6223, 6215, 6213, 
	3347, 3347, 6209, 6204, 6201, 6199, 6195, 6187, 6185, 3317, 
	3317, 6181, 6176, 6173, 6171, 6167, 6159, 6157, 3287, 3287, 
	6153, 6148, 6145, 6143, 6139, 6131, 6129, 3257, 3257, 6125, 
	6120, 6117, 6115, 6111, 6103, 6101, 3227, 3227, 6097, 6092, 
	6089, 6087, 6083, 6075, 6073, 3197, 3197, 6069, 6064, 6061, 
	6059, 6055, 6047, 6045, 3167, 3167, 6041, 6036, 6033, 6031, 
	6027, 6019, 6017, 3137, 3137, 6013, 6008, 6005, 6003, 5999, 
	5991, 5989, 3107, 3107, 5985, 5980, 5977, 5975, 5971, 5963, 
	5961, 3077, 3077, 5957, 5952, 5949, 5947, 5943, 5935, 5933, 
	3047, 3047, 5929, 5924, 5921, 5919, 5915, 5907, 5905, 3017, 
	3017, 5901, 5896, 5893, 5891, 5887, 5879, 5877, 2987, 2987, 
	5873, 5868, 5865, 5863, 5859, 5851, 5849, 2957, 2957, 5845, 
	5840, 5837, 5835, 5831, 5823, 5821, 2927, 2927, 5817, 5812, 
	5809, 5807, 5803, 5795, 5793, 2897, 2897, 5789, 5784, 5781, 
	5779, 5775, 5767, 5765, 2867, 2867, 5761, 5756, 5753, 5751, 
	5747, 5739, 5737, 2837, 2837, 5733, 5728, 5725, 5723, 5719, 
	5711, 5709, 2807, 2807, 5705, 5700, 5697, 5695, 5691, 5683, 
	5681, 2777, 2777, 5677, 5672, 5669, 5667, 5663, 5655, 5653, 
	2747, 2747, 5649, 5644, 5641, 5639, 5635, 5627, 5625, 2717, 
	2717, 5621, 5616, 5613, 5611, 5607, 5599, 5597, 2687, 2687, 
	5593, 5588, 5585, 5583, 5579, 5571, 5569, 2657, 2657, 5565, 
	5560, 5557, 5555, 5551, 5543, 5541, 2627, 2627, 5537, 5532, 
	5529, 5527, 5523, 5515, 5513, 2597, 2597, 5509, 5504, 5501, 
	5499, 5495, 5487, 5485, 2567, 2567, 5481, 5476, 5473, 5471, 
	5467, 5459, 5457, 2537, 2537, 5453, 5448, 5445, 5443, 5439, 
	5431, 5429, 2507, 2507, 5425, 5420, 5417, 5415, 5411, 5403, 
	5401, 2477, 2477, 5397, 5392, 5389, 5387, 5383, 5375, 5373, 
	2447, 2447, 5369, 5364, 5361, 5359, 5355, 5347, 5345, 2417, 
	2417, 5341, 5336, 5333, 5331, 5327, 5319, 5317, 2387, 2387, 
	5313, 5308, 5305, 5303, 5299, 5291, 5289, 2357, 2357, 5285, 
	5280, 5277, 5275, 5271, 5263, 5261, 2327, 2327, 5257, 5252, 
	5249, 5247, 5243, 5235, 5233, 2297, 2297, 5229, 5224, 5221, 
	5219, 5215, 5207, 5205, 2267, 2267, 5201, 5196, 5193, 5191, 
	5187, 5179, 5177, 2237, 2237, 5173, 5168, 5165, 5163, 5159, 
	5151, 5149, 2207, 2207, 5145, 5140, 5137, 5135, 5131, 5123, 
	5121, 2177, 2177, 5117, 5112, 5109, 5107, 5103, 5095, 5093, 
	2147, 2147, 5089, 5084, 5081, 5079, 5075, 5067, 5065, 2117, 
	2117, 5061, 5056, 5053, 5051, 5047, 5039, 5037, 2087, 2087, 
	5033, 5028, 5025, 5023, 5019, 5011, 5009, 2057, 2057, 5005, 
	5000, 4997, 4995, 4991, 4983, 4981, 2027, 2027, 4977, 4972, 
	4969, 4967, 4963, 4955, 4953, 1997, 1997, 4949, 4944, 4941, 
	4939, 4935, 4927, 4925, 1967, 1967, 4921, 4916, 4913, 4911, 
	4907, 4899, 4897, 1937, 1937, 4893, 4888, 4885, 4883, 4879, 
	4871, 4869, 1907, 1907, 4865, 4860, 4857, 4855, 4851, 4843, 
	4841, 1877, 1877, 4837, 4832, 4829, 4827, 4823, 4815, 4813, 
	1847, 1847, 4809, 4804, 4801, 4799, 4795, 4787, 4785, 1817, 
	1817, 4781, 4776, 4773, 4771, 4767, 4759, 4757, 1787, 1787, 
	4753, 4748, 4745, 4743, 4739, 4731, 4729, 1757, 1757, 4725, 
	4720, 4717, 4715, 4711, 4703, 4701, 1727, 1727, 4697, 4692, 
	4689, 4687, 4683, 4675, 4673, 1697, 1697, 4669, 4664, 4661, 
	4659, 4655, 4647, 4645, 1667, 1667, 4641, 4636, 4633, 4631, 
	4627, 4619, 4617, 1637, 1637, 4613, 4608, 4605, 4603, 4599, 
	4591, 4589, 1607, 1607, 4585, 4580, 4577, 4575, 4571, 4563, 
	4561, 1577, 1577, 4557, 4552, 4549, 4547, 4543, 4535, 4533, 
	1547, 1547, 4529, 4524, 4521, 4519, 4515, 4507, 4505, 1517, 
	1517, 4501, 4496, 4493, 4491, 4487, 4479, 4477, 1487, 1487, 
	4473, 4468, 4465, 4463, 4459, 4451, 4449, 1457, 1457, 4445, 
	4440, 4437, 4435, 4431, 4423, 4421, 1427, 1427, 4417, 4412, 
	4409, 4407, 4403, 4395, 4393, 1397, 1397, 4389, 4384, 4381, 
	4379, 4375, 4367, 4365, 1367, 1367, 4361, 4356, 4353, 4351, 
	4347, 4339, 4337, 1337, 1337, 4333, 4328, 4325, 4323, 4319, 
	4311, 4309, 1307, 1307, 4305, 4300, 4297, 4295, 4291, 4283, 
	4281, 1277, 1277, 4277, 4272, 4269, 4267, 4263, 4255, 4253, 
	1247, 1247, 4249, 4244, 4241, 4239, 4235, 4227, 4225, 1217, 
	1217, 4221, 4216, 4213, 4211, 4207, 4199, 4197, 1187, 1187, 
	4193, 4188, 4185, 4183, 4179, 4171, 4169, 1157, 1157, 4165, 
	4160, 4157, 4155, 4151, 4143, 4141, 1127, 1127, 4137, 4132, 
	4129, 4127, 4123, 4115, 4113, 1097, 1097, 4109, 4104, 4101, 
	4099, 4095, 4087, 4085, 1067, 1067, 4081, 4076, 4073, 4071, 
	4067, 4059, 4057, 1037, 1037, 4053, 4048, 4045, 4043, 4039, 
	4031, 4029, 1007, 1007, 4025, 4020, 4017, 4015, 4011, 4003, 
	4001, 3997, 3977, 3977, 3973, 3971, 3967, 3947, 3947, 3943, 
	3941, 3937, 3917, 3917, 3913, 3911, 3907, 3887, 3887, 3883, 
	3881, 3877, 3857, 3857, 3853, 3851, 3847, 3827, 3827, 3823, 
	3821, 3817, 3797, 3797, 3793, 3791, 3787, 3767, 3767, 3763, 
	3761, 3757, 3737, 3737, 3733, 3731, 3727, 3707, 3707, 3703, 
	3701, 3697, 3677, 3677, 3673, 3671, 3667, 3647, 3647, 3643, 
	3641, 3637, 3617, 3617, 3613, 3611, 3607, 3587, 3587, 3583, 
	3581, 3577, 3557, 3557, 3553, 3551, 3547, 3527, 3527, 3523, 
	3521, 3517, 3497, 3497, 3493, 3491, 3487, 3467, 3467, 3463, 
	3461, 3457, 3437, 3437, 3433, 3431, 3427, 3407, 3407, 3403, 
	3401, 3397, 3377, 3377, 3373, 3371, 3367, 3347, 3347, 3343, 
	3341, 3337, 3317, 3317, 3313, 3311, 3307, 3287, 3287, 3283, 
	3281, 3277, 3257, 3257, 3253, 3251, 3247, 3227, 3227, 3223, 
	3221, 3217, 3197, 3197, 3193, 3191, 3187, 3167, 3167, 3163, 
	3161, 3157, 3137, 3137, 3133, 3131, 3127, 3107, 3107, 3103, 
	3101, 3097, 3077, 3077, 3073, 3071, 3067, 3047, 3047, 3043, 
	3041, 3037, 3017, 3017, 3013, 3011, 3007, 2987, 2987, 2983, 
	2981, 2977, 2957, 2957, 2953, 2951, 2947, 2927, 2927, 2923, 
	2921, 2917, 2897, 2897, 2893, 2891, 2887, 2867, 2867, 2863, 
	2861, 2857, 2837, 2837, 2833, 2831, 2827, 2807, 2807, 2803, 
	2801, 2797, 2777, 2777, 2773, 2771, 2767, 2747, 2747, 2743, 
	2741, 2737, 2717, 2717, 2713, 2711, 2707, 2687, 2687, 2683, 
	2681, 2677, 2657, 2657, 2653, 2651, 2647, 2627, 2627, 2623, 
	2621, 2617, 2597, 2597, 2593, 2591, 2587, 2567, 2567, 2563, 
	2561, 2557, 2537, 2537, 2533, 2531, 2527, 2507, 2507, 2503, 
	2501, 2497, 2477, 2477, 2473, 2471, 2467, 2447, 2447, 2443, 
	2441, 2437, 2417, 2417, 2413, 2411, 2407, 2387, 2387, 2383, 
	2381, 2377, 2357, 2357, 2353, 2351, 2347, 2327, 2327, 2323, 
	2321, 2317, 2297, 2297, 2293, 2291, 2287, 2267, 2267, 2263, 
	2261, 2257, 2237, 2237, 2233, 2231, 2227, 2207, 2207, 2203, 
	2201, 2197, 2177, 2177, 2173, 2171, 2167, 2147, 2147, 2143, 
	2141, 2137, 2117, 2117, 2113, 2111, 2107, 2087, 2087, 2083, 
	2081, 2077, 2057, 2057, 2053, 2051, 2047, 2027, 2027, 2023, 
	2021, 2017, 1997, 1997, 1993, 1991, 1987, 1967, 1967, 1963, 
	1961, 1957, 1937, 1937, 1933, 1931, 1927, 1907, 1907, 1903, 
	1901, 1897, 1877, 1877, 1873, 1871, 1867, 1847, 1847, 1843, 
	1841, 1837, 1817, 1817, 1813, 1811, 1807, 1787, 1787, 1783, 
	1781, 1777, 1757, 1757, 1753, 1751, 1747, 1727, 1727, 1723, 
	1721, 1717, 1697, 1697, 1693, 1691, 1687, 1667, 1667, 1663, 
	1661, 1657, 1637, 1637, 1633, 1631, 1627, 1607, 1607, 1603, 
	1601, 1597, 1577, 1577, 1573, 1571, 1567, 1547, 1547, 1543, 
	1541, 1537, 1517, 1517, 1513, 1511, 1507, 1487, 1487, 1483, 
	1481, 1477, 1457, 1457, 1453, 1451, 1447, 1427, 1427, 1423, 
	1421, 1417, 1397, 1397, 1393, 1391, 1387, 1367, 1367, 1363, 
	1361, 1357, 1337, 1337, 1333, 1331, 1327, 1307, 1307, 1303, 
	1301, 1297, 1277, 1277, 1273, 1271, 1267, 1247, 1247, 1243, 
	1241, 1237, 1217, 1217, 1213, 1211, 1207, 1187, 1187, 1183, 
	1181, 1177, 1157, 1157, 1153, 1151, 1147, 1127, 1127, 1123, 
	1121, 1117, 1097, 1097, 1093, 1091, 1087, 1067, 1067, 1063, 
	1061, 1057, 1037, 1037, 1033, 1031, 1027, 1007, 1007, 1003, 
	1001,  500
};
/* Goto lists, packed around a pivot like yyact but with a default in the middle. yygo[m] is the
   usual target, the states that differ follow from m + 1 in falling order, and their targets lie
   backwards from m - 1, stored as ~state. At m = 7, state 1002 goes to 700, 701 to 2707, 0 to
   4591, and any other state to 2604. */
static short yygo[] = {
	-101, -2603, -2604,  100, -4592, -2708, -701, -2605, 1002,  701, 
	   0, -2711, -2727, -700, -2606, 1004,  702,   99, -2730, -2746, 
	-699, -2607, 1006,  703,   98, -2749, -2765, -698, -2608, 1008, 
	 704,   97, -2768, -2784, -697, -2609, 1010,  705,   96, -2787, 
	-2803, -696, -2610, 1012,  706,   95, -2806, -2822, -695, -2611, 
	1014,  707,   94, -2825, -2841, -694, -2612, 1016,  708,   93, 
	-2844, -2860, -693, -2613, 1018,  709,   92, -2863, -2879, -692, 
	-2614, 1020,  710,   91, -2882, -2898, -691, -2615, 1022,  711, 
	  90, -2901, -2917, -690, -2616, 1024,  712,   89, -2920, -2936, 
	-689, -2617, 1026,  713,   88, -2939, -2955, -688, -2618, 1028, 
	 714,   87, -2958, -2974, -687, -2619, 1030,  715,   86, -2977, 
	-2993, -686, -2620, 1032,  716,   85, -2996, -3012, -685, -2621, 
	1034,  717,   84, -3015, -3031, -684, -2622, 1036,  718,   83, 
	-3034, -3050, -683, -2623, 1038,  719,   82, -3053, -3069, -682, 
	-2624, 1040,  720,   81, -3072, -3088, -681, -2625, 1042,  721, 
	  80, -3091, -3107, -680, -2626, 1044,  722,   79, -3110, -3126, 
	-679, -2627, 1046,  723,   78, -3129, -3145, -678, -2628, 1048, 
	 724,   77, -3148, -3164, -677, -2629, 1050,  725,   76, -3167, 
	-3183, -676, -2630, 1052,  726,   75, -3186, -3202, -675, -2631, 
	1054,  727,   74, -3205, -3221, -674, -2632, 1056,  728,   73, 
	-3224, -3240, -673, -2633, 1058,  729,   72, -3243, -3259, -672, 
	-2634, 1060,  730,   71, -3262, -3278, -671, -2635, 1062,  731, 
	  70, -3281, -3297, -670, -2636, 1064,  732,   69, -3300, -3316, 
	-669, -2637, 1066,  733,   68, -3319, -3335, -668, -2638, 1068, 
	 734,   67, -3338, -3354, -667, -2639, 1070,  735,   66, -3357, 
	-3373, -666, -2640, 1072,  736,   65, -3376, -3392, -665, -2641, 
	1074,  737,   64, -3395, -3411, -664, -2642, 1076,  738,   63, 
	-3414, -3430, -663, -2643, 1078,  739,   62, -3433, -3449, -662, 
	-2644, 1080,  740,   61, -3452, -3468, -661, -2645, 1082,  741, 
	  60, -3471, -3487, -660, -2646, 1084,  742,   59, -3490, -3506, 
	-659, -2647, 1086,  743,   58, -3509, -3525, -658, -2648, 1088, 
	 744,   57, -3528, -3544, -657, -2649, 1090,  745,   56, -3547, 
	-3563, -656, -2650, 1092,  746,   55, -3566, -3582, -655, -2651, 
	1094,  747,   54, -3585, -3601, -654, -2652, 1096,  748,   53, 
	-3604, -3620, -653, -2653, 1098,  749,   52, -3623, -3639, -652, 
	-2654, 1100,  750,   51, -3642, -3658, -651, -2655, 1102,  751, 
	  50, -3661, -3677, -650, -2656, 1104,  752,   49, -3680, -3696, 
	-649, -2657, 1106,  753,   48, -3699, -3715, -648, -2658, 1108, 
	 754,   47, -3718, -3734, -647, -2659, 1110,  755,   46, -3737, 
	-3753, -646, -2660, 1112,  756,   45, -3756, -3772, -645, -2661, 
	1114,  757,   44, -3775, -3791, -644, -2662, 1116,  758,   43, 
	-3794, -3810, -643, -2663, 1118,  759,   42, -3813, -3829, -642, 
	-2664, 1120,  760,   41, -3832, -3848, -641, -2665, 1122,  761, 
	  40, -3851, -3867, -640, -2666, 1124,  762,   39, -3870, -3886, 
	-639, -2667, 1126,  763,   38, -3889, -3905, -638, -2668, 1128, 
	 764,   37, -3908, -3924, -637, -2669, 1130,  765,   36, -3927, 
	-3943, -636, -2670, 1132,  766,   35, -3946, -3962, -635, -2671, 
	1134,  767,   34, -3965, -3981, -634, -2672, 1136,  768,   33, 
	-3984, -4000, -633, -2673, 1138,  769,   32, -4003, -4019, -632, 
	-2674, 1140,  770,   31, -4022, -4038, -631, -2675, 1142,  771, 
	  30, -4041, -4057, -630, -2676, 1144,  772,   29, -4060, -4076, 
	-629, -2677, 1146,  773,   28, -4079, -4095, -628, -2678, 1148, 
	 774,   27, -4098, -4114, -627, -2679, 1150,  775,   26, -4117, 
	-4133, -626, -2680, 1152,  776,   25, -4136, -4152, -625, -2681, 
	1154,  777,   24, -4155, -4171, -624, -2682, 1156,  778,   23, 
	-4174, -4190, -623, -2683, 1158,  779,   22, -4193, -4209, -622, 
	-2684, 1160,  780,   21, -4212, -4228, -621, -2685, 1162,  781, 
	  20, -4231, -4247, -620, -2686, 1164,  782,   19, -4250, -4266, 
	-619, -2687, 1166,  783,   18, -4269, -4285, -618, -2688, 1168, 
	 784,   17, -4288, -4304, -617, -2689, 1170,  785,   16, -4307, 
	-4323, -616, -2690, 1172,  786,   15, -4326, -4342, -615, -2691, 
	1174,  787,   14, -4345, -4361, -614, -2692, 1176,  788,   13, 
	-4364, -4380, -613, -2693, 1178,  789,   12, -4383, -4399, -612, 
	-2694, 1180,  790,   11, -4402, -4418, -611, -2695, 1182,  791, 
	  10, -4421, -4437, -610, -2696, 1184,  792,    9, -4440, -4456, 
	-609, -2697, 1186,  793,    8, -4459, -4475, -608, -2698, 1188, 
	 794,    7, -4478, -4494, -607, -2699, 1190,  795,    6, -4497, 
	-4513, -606, -2700, 1192,  796,    5, -4516, -4532, -605, -2701, 
	1194,  797,    4, -4535, -4551, -604, -2702, 1196,  798,    3, 
	-4554, -4570, -603, -2703, 1198,  799,    2, -4573, -4589, -602, 
	-2704, 1200,  800,    1, -601, -600, -1204, -1208, -2102, 2103, 
	2102, 1202, 1201, -1205, -2710, -2105, -2106, -2715, -2716,  598, 
	-1206, -2717, -1002, -597, -596, -1213, -1217, -2107, 2108, 2107, 
	1211, 1210, -1214, -2729, -2110, -2111, -2734, -2735,  594, -1215, 
	-2736, -1004, -593, -592, -1222, -1226, -2112, 2113, 2112, 1220, 
	1219, -1223, -2748, -2115, -2116, -2753, -2754,  590, -1224, -2755, 
	-1006, -589, -588, -1231, -1235, -2117, 2118, 2117, 1229, 1228, 
	-1232, -2767, -2120, -2121, -2772, -2773,  586, -1233, -2774, -1008, 
	-585, -584, -1240, -1244, -2122, 2123, 2122, 1238, 1237, -1241, 
	-2786, -2125, -2126, -2791, -2792,  582, -1242, -2793, -1010, -581, 
	-580, -1249, -1253, -2127, 2128, 2127, 1247, 1246, -1250, -2805, 
	-2130, -2131, -2810, -2811,  578, -1251, -2812, -1012, -577, -576, 
	-1258, -1262, -2132, 2133, 2132, 1256, 1255, -1259, -2824, -2135, 
	-2136, -2829, -2830,  574, -1260, -2831, -1014, -573, -572, -1267, 
	-1271, -2137, 2138, 2137, 1265, 1264, -1268, -2843, -2140, -2141, 
	-2848, -2849,  570, -1269, -2850, -1016, -569, -568, -1276, -1280, 
	-2142, 2143, 2142, 1274, 1273, -1277, -2862, -2145, -2146, -2867, 
	-2868,  566, -1278, -2869, -1018, -565, -564, -1285, -1289, -2147, 
	2148, 2147, 1283, 1282, -1286, -2881, -2150, -2151, -2886, -2887, 
	 562, -1287, -2888, -1020, -561, -560, -1294, -1298, -2152, 2153, 
	2152, 1292, 1291, -1295, -2900, -2155, -2156, -2905, -2906,  558, 
	-1296, -2907, -1022, -557, -556, -1303, -1307, -2157, 2158, 2157, 
	1301, 1300, -1304, -2919, -2160, -2161, -2924, -2925,  554, -1305, 
	-2926, -1024, -553, -552, -1312, -1316, -2162, 2163, 2162, 1310, 
	1309, -1313, -2938, -2165, -2166, -2943, -2944,  550, -1314, -2945, 
	-1026, -549, -548, -1321, -1325, -2167, 2168, 2167, 1319, 1318, 
	-1322, -2957, -2170, -2171, -2962, -2963,  546, -1323, -2964, -1028, 
	-545, -544, -1330, -1334, -2172, 2173, 2172, 1328, 1327, -1331, 
	-2976, -2175, -2176, -2981, -2982,  542, -1332, -2983, -1030, -541, 
	-540, -1339, -1343, -2177, 2178, 2177, 1337, 1336, -1340, -2995, 
	-2180, -2181, -3000, -3001,  538, -1341, -3002, -1032, -537, -536, 
	-1348, -1352, -2182, 2183, 2182, 1346, 1345, -1349, -3014, -2185, 
	-2186, -3019, -3020,  534, -1350, -3021, -1034, -533, -532, -1357, 
	-1361, -2187, 2188, 2187, 1355, 1354, -1358, -3033, -2190, -2191, 
	-3038, -3039,  530, -1359, -3040, -1036, -529, -528, -1366, -1370, 
	-2192, 2193, 2192, 1364, 1363, -1367, -3052, -2195, -2196, -3057, 
	-3058,  526, -1368, -3059, -1038, -525, -524, -1375, -1379, -2197, 
	2198, 2197, 1373, 1372, -1376, -3071, -2200, -2201, -3076, -3077, 
	 522, -1377, -3078, -1040, -521, -520, -1384, -1388, -2202, 2203, 
	2202, 1382, 1381, -1385, -3090, -2205, -2206, -3095, -3096,  518, 
	-1386, -3097, -1042, -517, -516, -1393, -1397, -2207, 2208, 2207, 
	1391, 1390, -1394, -3109, -2210, -2211, -3114, -3115,  514, -1395, 
	-3116, -1044, -513, -512, -1402, -1406, -2212, 2213, 2212, 1400, 
	1399, -1403, -3128, -2215, -2216, -3133, -3134,  510, -1404, -3135, 
	-1046, -509, -508, -1411, -1415, -2217, 2218, 2217, 1409, 1408, 
	-1412, -3147, -2220, -2221, -3152, -3153,  506, -1413, -3154, -1048, 
	-505, -504, -1420, -1424, -2222, 2223, 2222, 1418, 1417, -1421, 
	-3166, -2225, -2226, -3171, -3172,  502, -1422, -3173, -1050, -501, 
	-500, -1429, -1433, -2227, 2228, 2227, 1427, 1426, -1430, -3185, 
	-2230, -2231, -3190, -3191,  498, -1431, -3192, -1052, -497, -496, 
	-1438, -1442, -2232, 2233, 2232, 1436, 1435, -1439, -3204, -2235, 
	-2236, -3209, -3210,  494, -1440, -3211, -1054, -493, -492, -1447, 
	-1451, -2237, 2238, 2237, 1445, 1444, -1448, -3223, -2240, -2241, 
	-3228, -3229,  490, -1449, -3230, -1056, -489, -488, -1456, -1460, 
	-2242, 2243, 2242, 1454, 1453, -1457, -3242, -2245, -2246, -3247, 
	-3248,  486, -1458, -3249, -1058, -485, -484, -1465, -1469, -2247, 
	2248, 2247, 1463, 1462, -1466, -3261, -2250, -2251, -3266, -3267, 
	 482, -1467, -3268, -1060, -481, -480, -1474, -1478, -2252, 2253, 
	2252, 1472, 1471, -1475, -3280, -2255, -2256, -3285, -3286,  478, 
	-1476, -3287, -1062, -477, -476, -1483, -1487, -2257, 2258, 2257, 
	1481, 1480, -1484, -3299, -2260, -2261, -3304, -3305,  474, -1485, 
	-3306, -1064, -473, -472, -1492, -1496, -2262, 2263, 2262, 1490, 
	1489, -1493, -3318, -2265, -2266, -3323, -3324,  470, -1494, -3325, 
	-1066, -469, -468, -1501, -1505, -2267, 2268, 2267, 1499, 1498, 
	-1502, -3337, -2270, -2271, -3342, -3343,  466, -1503, -3344, -1068, 
	-465, -464, -1510, -1514, -2272, 2273, 2272, 1508, 1507, -1511, 
	-3356, -2275, -2276, -3361, -3362,  462, -1512, -3363, -1070, -461, 
	-460, -1519, -1523, -2277, 2278, 2277, 1517, 1516, -1520, -3375, 
	-2280, -2281, -3380, -3381,  458, -1521, -3382, -1072, -457, -456, 
	-1528, -1532, -2282, 2283, 2282, 1526, 1525, -1529, -3394, -2285, 
	-2286, -3399, -3400,  454, -1530, -3401, -1074, -453, -452, -1537, 
	-1541, -2287, 2288, 2287, 1535, 1534, -1538, -3413, -2290, -2291, 
	-3418, -3419,  450, -1539, -3420, -1076, -449, -448, -1546, -1550, 
	-2292, 2293, 2292, 1544, 1543, -1547, -3432, -2295, -2296, -3437, 
	-3438,  446, -1548, -3439, -1078, -445, -444, -1555, -1559, -2297, 
	2298, 2297, 1553, 1552, -1556, -3451, -2300, -2301, -3456, -3457, 
	 442, -1557, -3458, -1080, -441, -440, -1564, -1568, -2302, 2303, 
	2302, 1562, 1561, -1565, -3470, -2305, -2306, -3475, -3476,  438, 
	-1566, -3477, -1082, -437, -436, -1573, -1577, -2307, 2308, 2307, 
	1571, 1570, -1574, -3489, -2310, -2311, -3494, -3495,  434, -1575, 
	-3496, -1084, -433, -432, -1582, -1586, -2312, 2313, 2312, 1580, 
	1579, -1583, -3508, -2315, -2316, -3513, -3514,  430, -1584, -3515, 
	-1086, -429, -428, -1591, -1595, -2317, 2318, 2317, 1589, 1588, 
	-1592, -3527, -2320, -2321, -3532, -3533,  426, -1593, -3534, -1088, 
	-425, -424, -1600, -1604, -2322, 2323, 2322, 1598, 1597, -1601, 
	-3546, -2325, -2326, -3551, -3552,  422, -1602, -3553, -1090, -421, 
	-420, -1609, -1613, -2327, 2328, 2327, 1607, 1606, -1610, -3565, 
	-2330, -2331, -3570, -3571,  418, -1611, -3572, -1092, -417, -416, 
	-1618, -1622, -2332, 2333, 2332, 1616, 1615, -1619, -3584, -2335, 
	-2336, -3589, -3590,  414, -1620, -3591, -1094, -413, -412, -1627, 
	-1631, -2337, 2338, 2337, 1625, 1624, -1628, -3603, -2340, -2341, 
	-3608, -3609,  410, -1629, -3610, -1096, -409, -408, -1636, -1640, 
	-2342, 2343, 2342, 1634, 1633, -1637, -3622, -2345, -2346, -3627, 
	-3628,  406, -1638, -3629, -1098, -405, -404, -1645, -1649, -2347, 
	2348, 2347, 1643, 1642, -1646, -3641, -2350, -2351, -3646, -3647, 
	 402, -1647, -3648, -1100, -401, -400, -1654, -1658, -2352, 2353, 
	2352, 1652, 1651, -1655, -3660, -2355, -2356, -3665, -3666,  398, 
	-1656, -3667, -1102, -397, -396, -1663, -1667, -2357, 2358, 2357, 
	1661, 1660, -1664, -3679, -2360, -2361, -3684, -3685,  394, -1665, 
	-3686, -1104, -393, -392, -1672, -1676, -2362, 2363, 2362, 1670, 
	1669, -1673, -3698, -2365, -2366, -3703, -3704,  390, -1674, -3705, 
	-1106, -389, -388, -1681, -1685, -2367, 2368, 2367, 1679, 1678, 
	-1682, -3717, -2370, -2371, -3722, -3723,  386, -1683, -3724, -1108, 
	-385, -384, -1690, -1694, -2372, 2373, 2372, 1688, 1687, -1691, 
	-3736, -2375, -2376, -3741, -3742,  382, -1692, -3743, -1110, -381, 
	-380, -1699, -1703, -2377, 2378, 2377, 1697, 1696, -1700, -3755, 
	-2380, -2381, -3760, -3761,  378, -1701, -3762, -1112, -377, -376, 
	-1708, -1712, -2382, 2383, 2382, 1706, 1705, -1709, -3774, -2385, 
	-2386, -3779, -3780,  374, -1710, -3781, -1114, -373, -372, -1717, 
	-1721, -2387, 2388, 2387, 1715, 1714, -1718, -3793, -2390, -2391, 
	-3798, -3799,  370, -1719, -3800, -1116, -369, -368, -1726, -1730, 
	-2392, 2393, 2392, 1724, 1723, -1727, -3812, -2395, -2396, -3817, 
	-3818,  366, -1728, -3819, -1118, -365, -364, -1735, -1739, -2397, 
	2398, 2397, 1733, 1732, -1736, -3831, -2400, -2401, -3836, -3837, 
	 362, -1737, -3838, -1120, -361, -360, -1744, -1748, -2402, 2403, 
	2402, 1742, 1741, -1745, -3850, -2405, -2406, -3855, -3856,  358, 
	-1746, -3857, -1122, -357, -356, -1753, -1757, -2407, 2408, 2407, 
	1751, 1750, -1754, -3869, -2410, -2411, -3874, -3875,  354, -1755, 
	-3876, -1124, -353, -352, -1762, -1766, -2412, 2413, 2412, 1760, 
	1759, -1763, -3888, -2415, -2416, -3893, -3894,  350, -1764, -3895, 
	-1126, -349, -348, -1771, -1775, -2417, 2418, 2417, 1769, 1768, 
	-1772, -3907, -2420, -2421, -3912, -3913,  346, -1773, -3914, -1128, 
	-345, -344, -1780, -1784, -2422, 2423, 2422, 1778, 1777, -1781, 
	-3926, -2425, -2426, -3931, -3932,  342, -1782, -3933, -1130, -341, 
	-340, -1789, -1793, -2427, 2428, 2427, 1787, 1786, -1790, -3945, 
	-2430, -2431, -3950, -3951,  338, -1791, -3952, -1132, -337, -336, 
	-1798, -1802, -2432, 2433, 2432, 1796, 1795, -1799, -3964, -2435, 
	-2436, -3969, -3970,  334, -1800, -3971, -1134, -333, -332, -1807, 
	-1811, -2437, 2438, 2437, 1805, 1804, -1808, -3983, -2440, -2441, 
	-3988, -3989,  330, -1809, -3990, -1136, -329, -328, -1816, -1820, 
	-2442, 2443, 2442, 1814, 1813, -1817, -4002, -2445, -2446, -4007, 
	-4008,  326, -1818, -4009, -1138, -325, -324, -1825, -1829, -2447, 
	2448, 2447, 1823, 1822, -1826, -4021, -2450, -2451, -4026, -4027, 
	 322, -1827, -4028, -1140, -321, -320, -1834, -1838, -2452, 2453, 
	2452, 1832, 1831, -1835, -4040, -2455, -2456, -4045, -4046,  318, 
	-1836, -4047, -1142, -317, -316, -1843, -1847, -2457, 2458, 2457, 
	1841, 1840, -1844, -4059, -2460, -2461, -4064, -4065,  314, -1845, 
	-4066, -1144, -313, -312, -1852, -1856, -2462, 2463, 2462, 1850, 
	1849, -1853, -4078, -2465, -2466, -4083, -4084,  310, -1854, -4085, 
	-1146, -309, -308, -1861, -1865, -2467, 2468, 2467, 1859, 1858, 
	-1862, -4097, -2470, -2471, -4102, -4103,  306, -1863, -4104, -1148, 
	-305, -304, -1870, -1874, -2472, 2473, 2472, 1868, 1867, -1871, 
	-4116, -2475, -2476, -4121, -4122,  302, -1872, -4123, -1150, -301, 
	-300, -1879, -1883, -2477, 2478, 2477, 1877, 1876, -1880, -4135, 
	-2480, -2481, -4140, -4141,  298, -1881, -4142, -1152, -297, -296, 
	-1888, -1892, -2482, 2483, 2482, 1886, 1885, -1889, -4154, -2485, 
	-2486, -4159, -4160,  294, -1890, -4161, -1154, -293, -292, -1897, 
	-1901, -2487, 2488, 2487, 1895, 1894, -1898, -4173, -2490, -2491, 
	-4178, -4179,  290, -1899, -4180, -1156, -289, -288, -1906, -1910, 
	-2492, 2493, 2492, 1904, 1903, -1907, -4192, -2495, -2496, -4197, 
	-4198,  286, -1908, -4199, -1158, -285, -284, -1915, -1919, -2497, 
	2498, 2497, 1913, 1912, -1916, -4211, -2500, -2501, -4216, -4217, 
	 282, -1917, -4218, -1160, -281, -280, -1924, -1928, -2502, 2503, 
	2502, 1922, 1921, -1925, -4230, -2505, -2506, -4235, -4236,  278, 
	-1926, -4237, -1162, -277, -276, -1933, -1937, -2507, 2508, 2507, 
	1931, 1930, -1934, -4249, -2510, -2511, -4254, -4255,  274, -1935, 
	-4256, -1164, -273, -272, -1942, -1946, -2512, 2513, 2512, 1940, 
	1939, -1943, -4268, -2515, -2516, -4273, -4274,  270, -1944, -4275, 
	-1166, -269, -268, -1951, -1955, -2517, 2518, 2517, 1949, 1948, 
	-1952, -4287, -2520, -2521, -4292, -4293,  266, -1953, -4294, -1168, 
	-265, -264, -1960, -1964, -2522, 2523, 2522, 1958, 1957, -1961, 
	-4306, -2525, -2526, -4311, -4312,  262, -1962, -4313, -1170, -261, 
	-260, -1969, -1973, -2527, 2528, 2527, 1967, 1966, -1970, -4325, 
	-2530, -2531, -4330, -4331,  258, -1971, -4332, -1172, -257, -256, 
	-1978, -1982, -2532, 2533, 2532, 1976, 1975, -1979, -4344, -2535, 
	-2536, -4349, -4350,  254, -1980, -4351, -1174, -253, -252, -1987, 
	-1991, -2537, 2538, 2537, 1985, 1984, -1988, -4363, -2540, -2541, 
	-4368, -4369,  250, -1989, -4370, -1176, -249, -248, -1996, -2000, 
	-2542, 2543, 2542, 1994, 1993, -1997, -4382, -2545, -2546, -4387, 
	-4388,  246, -1998, -4389, -1178, -245, -244, -2005, -2009, -2547, 
	2548, 2547, 2003, 2002, -2006, -4401, -2550, -2551, -4406, -4407, 
	 242, -2007, -4408, -1180, -241, -240, -2014, -2018, -2552, 2553, 
	2552, 2012, 2011, -2015, -4420, -2555, -2556, -4425, -4426,  238, 
	-2016, -4427, -1182, -237, -236, -2023, -2027, -2557, 2558, 2557, 
	2021, 2020, -2024, -4439, -2560, -2561, -4444, -4445,  234, -2025, 
	-4446, -1184, -233, -232, -2032, -2036, -2562, 2563, 2562, 2030, 
	2029, -2033, -4458, -2565, -2566, -4463, -4464,  230, -2034, -4465, 
	-1186, -229, -228, -2041, -2045, -2567, 2568, 2567, 2039, 2038, 
	-2042, -4477, -2570, -2571, -4482, -4483,  226, -2043, -4484, -1188, 
	-225, -224, -2050, -2054, -2572, 2573, 2572, 2048, 2047, -2051, 
	-4496, -2575, -2576, -4501, -4502,  222, -2052, -4503, -1190, -221, 
	-220, -2059, -2063, -2577, 2578, 2577, 2057, 2056, -2060, -4515, 
	-2580, -2581, -4520, -4521,  218, -2061, -4522, -1192, -217, -216, 
	-2068, -2072, -2582, 2583, 2582, 2066, 2065, -2069, -4534, -2585, 
	-2586, -4539, -4540,  214, -2070, -4541, -1194, -213, -212, -2077, 
	-2081, -2587, 2588, 2587, 2075, 2074, -2078, -4553, -2590, -2591, 
	-4558, -4559,  210, -2079, -4560, -1196, -209, -208, -2086, -2090, 
	-2592, 2593, 2592, 2084, 2083, -2087, -4572, -2595, -2596, -4577, 
	-4578,  206, -2088, -4579, -1198, -205, -204, -2095, -2099, -2597, 
	2598, 2597, 2093, 2092, -2096, -4591, -2600, -2601, -4596, -4597, 
	 202, -2097, -4598, -1200,   -1
};
/* Pivot in yygo for the left side of a mapped rule. Rules that build the same variable share a
   pivot: rules 5 to 104 hold 2 because they build part. The pivots rise in the order of the names
   in yysvar, and yylhsname depends on that order to find a name. */
static short yypgo[] = {
	   0,    0,    0,    0,    0,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,    2,    2,    2,    2,    2, 
	   2,    2,    2,    2,    2,  708,  708,  708,    7,    7, 
	   7,    7,  714,  714,  715,  713,  713,  718,  718,  720, 
	 721,  721,  722,  722,  727,  727,  727,   14,   14,   14, 
	  14,  733,  733,  734,  732,  732,  737,  737,  739,  740, 
	 740,  741,  741,  746,  746,  746,   21,   21,   21,   21, 
	 752,  752,  753,  751,  751,  756,  756,  758,  759,  759, 
	 760,  760,  765,  765,  765,   28,   28,   28,   28,  771, 
	 771,  772,  770,  770,  775,  775,  777,  778,  778,  779, 
	 779,  784,  784,  784,   35,   35,   35,   35,  790,  790, 
	 791,  789,  789,  794,  794,  796,  797,  797,  798,  798, 
	 803,  803,  803,   42,   42,   42,   42,  809,  809,  810, 
	 808,  808,  813,  813,  815,  816,  816,  817,  817,  822, 
	 822,  822,   49,   49,   49,   49,  828,  828,  829,  827, 
	 827,  832,  832,  834,  835,  835,  836,  836,  841,  841, 
	 841,   56,   56,   56,   56,  847,  847,  848,  846,  846, 
	 851,  851,  853,  854,  854,  855,  855,  860,  860,  860, 
	  63,   63,   63,   63,  866,  866,  867,  865,  865,  870, 
	 870,  872,  873,  873,  874,  874,  879,  879,  879,   70, 
	  70,   70,   70,  885,  885,  886,  884,  884,  889,  889, 
	 891,  892,  892,  893,  893,  898,  898,  898,   77,   77, 
	  77,   77,  904,  904,  905,  903,  903,  908,  908,  910, 
	 911,  911,  912,  912,  917,  917,  917,   84,   84,   84, 
	  84,  923,  923,  924,  922,  922,  927,  927,  929,  930, 
	 930,  931,  931,  936,  936,  936,   91,   91,   91,   91, 
	 942,  942,  943,  941,  941,  946,  946,  948,  949,  949, 
	 950,  950,  955,  955,  955,   98,   98,   98,   98,  961, 
	 961,  962,  960,  960,  965,  965,  967,  968,  968,  969, 
	 969,  974,  974,  974,  105,  105,  105,  105,  980,  980, 
	 981,  979,  979,  984,  984,  986,  987,  987,  988,  988, 
	 993,  993,  993,  112,  112,  112,  112,  999,  999, 1000, 
	 998,  998, 1003, 1003, 1005, 1006, 1006, 1007, 1007, 1012, 
	1012, 1012,  119,  119,  119,  119, 1018, 1018, 1019, 1017, 
	1017, 1022, 1022, 1024, 1025, 1025, 1026, 1026, 1031, 1031, 
	1031,  126,  126,  126,  126, 1037, 1037, 1038, 1036, 1036, 
	1041, 1041, 1043, 1044, 1044, 1045, 1045, 1050, 1050, 1050, 
	 133,  133,  133,  133, 1056, 1056, 1057, 1055, 1055, 1060, 
	1060, 1062, 1063, 1063, 1064, 1064, 1069, 1069, 1069,  140, 
	 140,  140,  140, 1075, 1075, 1076, 1074, 1074, 1079, 1079, 
	1081, 1082, 1082, 1083, 1083, 1088, 1088, 1088,  147,  147, 
	 147,  147, 1094, 1094, 1095, 1093, 1093, 1098, 1098, 1100, 
	1101, 1101, 1102, 1102, 1107, 1107, 1107,  154,  154,  154, 
	 154, 1113, 1113, 1114, 1112, 1112, 1117, 1117, 1119, 1120, 
	1120, 1121, 1121, 1126, 1126, 1126,  161,  161,  161,  161, 
	1132, 1132, 1133, 1131, 1131, 1136, 1136, 1138, 1139, 1139, 
	1140, 1140, 1145, 1145, 1145,  168,  168,  168,  168, 1151, 
	1151, 1152, 1150, 1150, 1155, 1155, 1157, 1158, 1158, 1159, 
	1159, 1164, 1164, 1164,  175,  175,  175,  175, 1170, 1170, 
	1171, 1169, 1169, 1174, 1174, 1176, 1177, 1177, 1178, 1178, 
	1183, 1183, 1183,  182,  182,  182,  182, 1189, 1189, 1190, 
	1188, 1188, 1193, 1193, 1195, 1196, 1196, 1197, 1197, 1202, 
	1202, 1202,  189,  189,  189,  189, 1208, 1208, 1209, 1207, 
	1207, 1212, 1212, 1214, 1215, 1215, 1216, 1216, 1221, 1221, 
	1221,  196,  196,  196,  196, 1227, 1227, 1228, 1226, 1226, 
	1231, 1231, 1233, 1234, 1234, 1235, 1235, 1240, 1240, 1240, 
	 203,  203,  203,  203, 1246, 1246, 1247, 1245, 1245, 1250, 
	1250, 1252, 1253, 1253, 1254, 1254, 1259, 1259, 1259,  210, 
	 210,  210,  210, 1265, 1265, 1266, 1264, 1264, 1269, 1269, 
	1271, 1272, 1272, 1273, 1273, 1278, 1278, 1278,  217,  217, 
	 217,  217, 1284, 1284, 1285, 1283, 1283, 1288, 1288, 1290, 
	1291, 1291, 1292, 1292, 1297, 1297, 1297,  224,  224,  224, 
	 224, 1303, 1303, 1304, 1302, 1302, 1307, 1307, 1309, 1310, 
	1310, 1311, 1311, 1316, 1316, 1316,  231,  231,  231,  231, 
	1322, 1322, 1323, 1321, 1321, 1326, 1326, 1328, 1329, 1329, 
	1330, 1330, 1335, 1335, 1335,  238,  238,  238,  238, 1341, 
	1341, 1342, 1340, 1340, 1345, 1345, 1347, 1348, 1348, 1349, 
	1349, 1354, 1354, 1354,  245,  245,  245,  245, 1360, 1360, 
	1361, 1359, 1359, 1364, 1364, 1366, 1367, 1367, 1368, 1368, 
	1373, 1373, 1373,  252,  252,  252,  252, 1379, 1379, 1380, 
	1378, 1378, 1383, 1383, 1385, 1386, 1386, 1387, 1387, 1392, 
	1392, 1392,  259,  259,  259,  259, 1398, 1398, 1399, 1397, 
	1397, 1402, 1402, 1404, 1405, 1405, 1406, 1406, 1411, 1411, 
	1411,  266,  266,  266,  266, 1417, 1417, 1418, 1416, 1416, 
	1421, 1421, 1423, 1424, 1424, 1425, 1425, 1430, 1430, 1430, 
	 273,  273,  273,  273, 1436, 1436, 1437, 1435, 1435, 1440, 
	1440, 1442, 1443, 1443, 1444, 1444, 1449, 1449, 1449,  280, 
	 280,  280,  280, 1455, 1455, 1456, 1454, 1454, 1459, 1459, 
	1461, 1462, 1462, 1463, 1463, 1468, 1468, 1468,  287,  287, 
	 287,  287, 1474, 1474, 1475, 1473, 1473, 1478, 1478, 1480, 
	1481, 1481, 1482, 1482, 1487, 1487, 1487,  294,  294,  294, 
	 294, 1493, 1493, 1494, 1492, 1492, 1497, 1497, 1499, 1500, 
	1500, 1501, 1501, 1506, 1506, 1506,  301,  301,  301,  301, 
	1512, 1512, 1513, 1511, 1511, 1516, 1516, 1518, 1519, 1519, 
	1520, 1520, 1525, 1525, 1525,  308,  308,  308,  308, 1531, 
	1531, 1532, 1530, 1530, 1535, 1535, 1537, 1538, 1538, 1539, 
	1539, 1544, 1544, 1544,  315,  315,  315,  315, 1550, 1550, 
	1551, 1549, 1549, 1554, 1554, 1556, 1557, 1557, 1558, 1558, 
	1563, 1563, 1563,  322,  322,  322,  322, 1569, 1569, 1570, 
	1568, 1568, 1573, 1573, 1575, 1576, 1576, 1577, 1577, 1582, 
	1582, 1582,  329,  329,  329,  329, 1588, 1588, 1589, 1587, 
	1587, 1592, 1592, 1594, 1595, 1595, 1596, 1596, 1601, 1601, 
	1601,  336,  336,  336,  336, 1607, 1607, 1608, 1606, 1606, 
	1611, 1611, 1613, 1614, 1614, 1615, 1615, 1620, 1620, 1620, 
	 343,  343,  343,  343, 1626, 1626, 1627, 1625, 1625, 1630, 
	1630, 1632, 1633, 1633, 1634, 1634, 1639, 1639, 1639,  350, 
	 350,  350,  350, 1645, 1645, 1646, 1644, 1644, 1649, 1649, 
	1651, 1652, 1652, 1653, 1653, 1658, 1658, 1658,  357,  357, 
	 357,  357, 1664, 1664, 1665, 1663, 1663, 1668, 1668, 1670, 
	1671, 1671, 1672, 1672, 1677, 1677, 1677,  364,  364,  364, 
	 364, 1683, 1683, 1684, 1682, 1682, 1687, 1687, 1689, 1690, 
	1690, 1691, 1691, 1696, 1696, 1696,  371,  371,  371,  371, 
	1702, 1702, 1703, 1701, 1701, 1706, 1706, 1708, 1709, 1709, 
	1710, 1710, 1715, 1715, 1715,  378,  378,  378,  378, 1721, 
	1721, 1722, 1720, 1720, 1725, 1725, 1727, 1728, 1728, 1729, 
	1729, 1734, 1734, 1734,  385,  385,  385,  385, 1740, 1740, 
	1741, 1739, 1739, 1744, 1744, 1746, 1747, 1747, 1748, 1748, 
	1753, 1753, 1753,  392,  392,  392,  392, 1759, 1759, 1760, 
	1758, 1758, 1763, 1763, 1765, 1766, 1766, 1767, 1767, 1772, 
	1772, 1772,  399,  399,  399,  399, 1778, 1778, 1779, 1777, 
	1777, 1782, 1782, 1784, 1785, 1785, 1786, 1786, 1791, 1791, 
	1791,  406,  406,  406,  406, 1797, 1797, 1798, 1796, 1796, 
	1801, 1801, 1803, 1804, 1804, 1805, 1805, 1810, 1810, 1810, 
	 413,  413,  413,  413, 1816, 1816, 1817, 1815, 1815, 1820, 
	1820, 1822, 1823, 1823, 1824, 1824, 1829, 1829, 1829,  420, 
	 420,  420,  420, 1835, 1835, 1836, 1834, 1834, 1839, 1839, 
	1841, 1842, 1842, 1843, 1843, 1848, 1848, 1848,  427,  427, 
	 427,  427, 1854, 1854, 1855, 1853, 1853, 1858, 1858, 1860, 
	1861, 1861, 1862, 1862, 1867, 1867, 1867,  434,  434,  434, 
	 434, 1873, 1873, 1874, 1872, 1872, 1877, 1877, 1879, 1880, 
	1880, 1881, 1881, 1886, 1886, 1886,  441,  441,  441,  441, 
	1892, 1892, 1893, 1891, 1891, 1896, 1896, 1898, 1899, 1899, 
	1900, 1900, 1905, 1905, 1905,  448,  448,  448,  448, 1911, 
	1911, 1912, 1910, 1910, 1915, 1915, 1917, 1918, 1918, 1919, 
	1919, 1924, 1924, 1924,  455,  455,  455,  455, 1930, 1930, 
	1931, 1929, 1929, 1934, 1934, 1936, 1937, 1937, 1938, 1938, 
	1943, 1943, 1943,  462,  462,  462,  462, 1949, 1949, 1950, 
	1948, 1948, 1953, 1953, 1955, 1956, 1956, 1957, 1957, 1962, 
	1962, 1962,  469,  469,  469,  469, 1968, 1968, 1969, 1967, 
	1967, 1972, 1972, 1974, 1975, 1975, 1976, 1976, 1981, 1981, 
	1981,  476,  476,  476,  476, 1987, 1987, 1988, 1986, 1986, 
	1991, 1991, 1993, 1994, 1994, 1995, 1995, 2000, 2000, 2000, 
	 483,  483,  483,  483, 2006, 2006, 2007, 2005, 2005, 2010, 
	2010, 2012, 2013, 2013, 2014, 2014, 2019, 2019, 2019,  490, 
	 490,  490,  490, 2025, 2025, 2026, 2024, 2024, 2029, 2029, 
	2031, 2032, 2032, 2033, 2033, 2038, 2038, 2038,  497,  497, 
	 497,  497, 2044, 2044, 2045, 2043, 2043, 2048, 2048, 2050, 
	2051, 2051, 2052, 2052, 2057, 2057, 2057,  504,  504,  504, 
	 504, 2063, 2063, 2064, 2062, 2062, 2067, 2067, 2069, 2070, 
	2070, 2071, 2071, 2076, 2076, 2076,  511,  511,  511,  511, 
	2082, 2082, 2083, 2081, 2081, 2086, 2086, 2088, 2089, 2089, 
	2090, 2090, 2095, 2095, 2095,  518,  518,  518,  518, 2101, 
	2101, 2102, 2100, 2100, 2105, 2105, 2107, 2108, 2108, 2109, 
	2109, 2114, 2114, 2114,  525,  525,  525,  525, 2120, 2120, 
	2121, 2119, 2119, 2124, 2124, 2126, 2127, 2127, 2128, 2128, 
	2133, 2133, 2133,  532,  532,  532,  532, 2139, 2139, 2140, 
	2138, 2138, 2143, 2143, 2145, 2146, 2146, 2147, 2147, 2152, 
	2152, 2152,  539,  539,  539,  539, 2158, 2158, 2159, 2157, 
	2157, 2162, 2162, 2164, 2165, 2165, 2166, 2166, 2171, 2171, 
	2171,  546,  546,  546,  546, 2177, 2177, 2178, 2176, 2176, 
	2181, 2181, 2183, 2184, 2184, 2185, 2185, 2190, 2190, 2190, 
	 553,  553,  553,  553, 2196, 2196, 2197, 2195, 2195, 2200, 
	2200, 2202, 2203, 2203, 2204, 2204, 2209, 2209, 2209,  560, 
	 560,  560,  560, 2215, 2215, 2216, 2214, 2214, 2219, 2219, 
	2221, 2222, 2222, 2223, 2223, 2228, 2228, 2228,  567,  567, 
	 567,  567, 2234, 2234, 2235, 2233, 2233, 2238, 2238, 2240, 
	2241, 2241, 2242, 2242, 2247, 2247, 2247,  574,  574,  574, 
	 574, 2253, 2253, 2254, 2252, 2252, 2257, 2257, 2259, 2260, 
	2260, 2261, 2261, 2266, 2266, 2266,  581,  581,  581,  581, 
	2272, 2272, 2273, 2271, 2271, 2276, 2276, 2278, 2279, 2279, 
	2280, 2280, 2285, 2285, 2285,  588,  588,  588,  588, 2291, 
	2291, 2292, 2290, 2290, 2295, 2295, 2297, 2298, 2298, 2299, 
	2299, 2304, 2304, 2304,  595,  595,  595,  595, 2310, 2310, 
	2311, 2309, 2309, 2314, 2314, 2316, 2317, 2317, 2318, 2318, 
	2323, 2323, 2323,  602,  602,  602,  602, 2329, 2329, 2330, 
	2328, 2328, 2333, 2333, 2335, 2336, 2336, 2337, 2337, 2342, 
	2342, 2342,  609,  609,  609,  609, 2348, 2348, 2349, 2347, 
	2347, 2352, 2352, 2354, 2355, 2355, 2356, 2356, 2361, 2361, 
	2361,  616,  616,  616,  616, 2367, 2367, 2368, 2366, 2366, 
	2371, 2371, 2373, 2374, 2374, 2375, 2375, 2380, 2380, 2380, 
	 623,  623,  623,  623, 2386, 2386, 2387, 2385, 2385, 2390, 
	2390, 2392, 2393, 2393, 2394, 2394, 2399, 2399, 2399,  630, 
	 630,  630,  630, 2405, 2405, 2406, 2404, 2404, 2409, 2409, 
	2411, 2412, 2412, 2413, 2413, 2418, 2418, 2418,  637,  637, 
	 637,  637, 2424, 2424, 2425, 2423, 2423, 2428, 2428, 2430, 
	2431, 2431, 2432, 2432, 2437, 2437, 2437,  644,  644,  644, 
	 644, 2443, 2443, 2444, 2442, 2442, 2447, 2447, 2449, 2450, 
	2450, 2451, 2451, 2456, 2456, 2456,  651,  651,  651,  651, 
	2462, 2462, 2463, 2461, 2461, 2466, 2466, 2468, 2469, 2469, 
	2470, 2470, 2475, 2475, 2475,  658,  658,  658,  658, 2481, 
	2481, 2482, 2480, 2480, 2485, 2485, 2487, 2488, 2488, 2489, 
	2489, 2494, 2494, 2494,  665,  665,  665,  665, 2500, 2500, 
	2501, 2499, 2499, 2504, 2504, 2506, 2507, 2507, 2508, 2508, 
	2513, 2513, 2513,  672,  672,  672,  672, 2519, 2519, 2520, 
	2518, 2518, 2523, 2523, 2525, 2526, 2526, 2527, 2527, 2532, 
	2532, 2532,  679,  679,  679,  679, 2538, 2538, 2539, 2537, 
	2537, 2542, 2542, 2544, 2545, 2545, 2546, 2546, 2551, 2551, 
	2551,  686,  686,  686,  686, 2557, 2557, 2558, 2556, 2556, 
	2561, 2561, 2563, 2564, 2564, 2565, 2565, 2570, 2570, 2570, 
	 693,  693,  693,  693, 2576, 2576, 2577, 2575, 2575, 2580, 
	2580, 2582, 2583, 2583, 2584, 2584, 2589, 2589, 2589,  700, 
	 700,  700,  700, 2595, 2595, 2596, 2594, 2594, 2599, 2599, 
	2601, 2602, 2602, 2603, 2603, 2602, 2601, 2597,  700, 2589, 
	2589, 2583, 2582, 2578,  693, 2570, 2570, 2564, 2563, 2559, 
	 686, 2551, 2551, 2545, 2544, 2540,  679, 2532, 2532, 2526, 
	2525, 2521,  672, 2513, 2513, 2507, 2506, 2502,  665, 2494, 
	2494, 2488, 2487, 2483,  658, 2475, 2475, 2469, 2468, 2464, 
	 651, 2456, 2456, 2450, 2449, 2445,  644, 2437, 2437, 2431, 
	2430, 2426,  637, 2418, 2418, 2412, 2411, 2407,  630, 2399, 
	2399, 2393, 2392, 2388,  623, 2380, 2380, 2374, 2373, 2369, 
	 616, 2361, 2361, 2355, 2354, 2350,  609, 2342, 2342, 2336, 
	2335, 2331,  602, 2323, 2323, 2317, 2316, 2312,  595, 2304, 
	2304, 2298, 2297, 2293,  588, 2285, 2285, 2279, 2278, 2274, 
	 581, 2266, 2266, 2260, 2259, 2255,  574, 2247, 2247, 2241, 
	2240, 2236,  567, 2228, 2228, 2222, 2221, 2217,  560, 2209, 
	2209, 2203, 2202, 2198,  553, 2190, 2190, 2184, 2183, 2179, 
	 546, 2171, 2171, 2165, 2164, 2160,  539, 2152, 2152, 2146, 
	2145, 2141,  532, 2133, 2133, 2127, 2126, 2122,  525, 2114, 
	2114, 2108, 2107, 2103,  518, 2095, 2095, 2089, 2088, 2084, 
	 511, 2076, 2076, 2070, 2069, 2065,  504, 2057, 2057, 2051, 
	2050, 2046,  497, 2038, 2038, 2032, 2031, 2027,  490, 2019, 
	2019, 2013, 2012, 2008,  483, 2000, 2000, 1994, 1993, 1989, 
	 476, 1981, 1981, 1975, 1974, 1970,  469, 1962, 1962, 1956, 
	1955, 1951,  462, 1943, 1943, 1937, 1936, 1932,  455, 1924, 
	1924, 1918, 1917, 1913,  448, 1905, 1905, 1899, 1898, 1894, 
	 441, 1886, 1886, 1880, 1879, 1875,  434, 1867, 1867, 1861, 
	1860, 1856,  427, 1848, 1848, 1842, 1841, 1837,  420, 1829, 
	1829, 1823, 1822, 1818,  413, 1810, 1810, 1804, 1803, 1799, 
	 406, 1791, 1791, 1785, 1784, 1780,  399, 1772, 1772, 1766, 
	1765, 1761,  392, 1753, 1753, 1747, 1746, 1742,  385, 1734, 
	1734, 1728, 1727, 1723,  378, 1715, 1715, 1709, 1708, 1704, 
	 371, 1696, 1696, 1690, 1689, 1685,  364, 1677, 1677, 1671, 
	1670, 1666,  357, 1658, 1658, 1652, 1651, 1647,  350, 1639, 
	1639, 1633, 1632, 1628,  343, 1620, 1620, 1614, 1613, 1609, 
	 336, 1601, 1601, 1595, 1594, 1590,  329, 1582, 1582, 1576, 
	1575, 1571,  322, 1563, 1563, 1557, 1556, 1552,  315, 1544, 
	1544, 1538, 1537, 1533,  308, 1525, 1525, 1519, 1518, 1514, 
	 301, 1506, 1506, 1500, 1499, 1495,  294, 1487, 1487, 1481, 
	1480, 1476,  287, 1468, 1468, 1462, 1461, 1457,  280, 1449, 
	1449, 1443, 1442, 1438,  273, 1430, 1430, 1424, 1423, 1419, 
	 266, 1411, 1411, 1405, 1404, 1400,  259, 1392, 1392, 1386, 
	1385, 1381,  252, 1373, 1373, 1367, 1366, 1362,  245, 1354, 
	1354, 1348, 1347, 1343,  238, 1335, 1335, 1329, 1328, 1324, 
	 231, 1316, 1316, 1310, 1309, 1305,  224, 1297, 1297, 1291, 
	1290, 1286,  217, 1278, 1278, 1272, 1271, 1267,  210, 1259, 
	1259, 1253, 1252, 1248,  203, 1240, 1240, 1234, 1233, 1229, 
	 196, 1221, 1221, 1215, 1214, 1210,  189, 1202, 1202, 1196, 
	1195, 1191,  182, 1183, 1183, 1177, 1176, 1172,  175, 1164, 
	1164, 1158, 1157, 1153,  168, 1145, 1145, 1139, 1138, 1134, 
	 161, 1126, 1126, 1120, 1119, 1115,  154, 1107, 1107, 1101, 
	1100, 1096,  147, 1088, 1088, 1082, 1081, 1077,  140, 1069, 
	1069, 1063, 1062, 1058,  133, 1050, 1050, 1044, 1043, 1039, 
	 126, 1031, 1031, 1025, 1024, 1020,  119, 1012, 1012, 1006, 
	1005, 1001,  112,  993,  993,  987,  986,  982,  105,  974, 
	 974,  968,  967,  963,   98,  955,  955,  949,  948,  944, 
	  91,  936,  936,  930,  929,  925,   84,  917,  917,  911, 
	 910,  906,   77,  898,  898,  892,  891,  887,   70,  879, 
	 879,  873,  872,  868,   63,  860,  860,  854,  853,  849, 
	  56,  841,  841,  835,  834,  830,   49,  822,  822,  816, 
	 815,  811,   42,  803,  803,  797,  796,  792,   35,  784, 
	 784,  778,  777,  773,   28,  765,  765,  759,  758,  754, 
	  21,  746,  746,  740,  739,  735,   14,  727,  727,  721, 
	 720,  716,    7,  708,  708,    0
};
/* Number of symbols on the right side of a mapped rule, which is the number of stack entries a
   reduction pops. Length 0 is an empty rule, such as 2005 and 2006. Rule 1989 has length 6, the if
   statement with its else, and rule 2008 has length 4, the one without. */
static short yyrlen[] = {
	   0,    0,    0,    2,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    1,    1,    1,    1,    1, 
	   1,    1,    1,    1,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    3,    1,    3,    6,    2, 
	   1,    2,    3,    3,    1,    3,    1,    3,    3,    1, 
	   2,    2,    2,    1,    3,    1,    3,    6,    2,    1, 
	   2,    3,    3,    1,    3,    1,    3,    3,    1,    2, 
	   2,    2,    1,    3,    1,    3,    6,    2,    1,    2, 
	   3,    3,    1,    3,    1,    3,    3,    1,    2,    2, 
	   2,    1,    3,    1,    3,    6,    2,    1,    2,    3, 
	   3,    1,    3,    1,    3,    3,    1,    2,    2,    2, 
	   1,    3,    1,    3,    6,    2,    1,    2,    3,    3, 
	   1,    3,    1,    3,    3,    1,    2,    2,    2,    1, 
	   3,    1,    3,    6,    2,    1,    2,    3,    3,    1, 
	   3,    1,    3,    3,    1,    2,    2,    2,    1,    3, 
	   1,    3,    6,    2,    1,    2,    3,    3,    1,    3, 
	   1,    3,    3,    1,    2,    2,    2,    1,    3,    1, 
	   3,    6,    2,    1,    2,    3,    3,    1,    3,    1, 
	   3,    3,    1,    2,    2,    2,    1,    3,    1,    3, 
	   6,    2,    1,    2,    3,    3,    1,    3,    1,    3, 
	   3,    1,    2,    2,    2,    1,    3,    1,    3,    6, 
	   2,    1,    2,    3,    3,    1,    3,    1,    3,    3, 
	   1,    2,    2,    2,    1,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    0,    0,    1,    4,    3, 
	   3,    0,    0,    1,    4,    3,    3,    0,    0,    1, 
	   4,    3,    3,    0,    0,    1,    4,    3,    3,    0, 
	   0,    1,    4,    3,    3,    2
};
/* The start state, pushed before any token is read. It is the highest state that has a list in
   yyact, and the trace prints it as state 0 because yysmap turns the table number back into a
   plain one. */
#define YYS0	2601
/* States from YYNPACT on do nothing but reduce, and their rule is the state number minus this
   constant. State 2602 gives rule 3 and the highest state, 4603, gives rule 2004, so such states
   need no entry in yypact or yydef. */
#define YYDELTA	2599
/* First state number without an entry in yypact. Code that indexes yypact or yydef by a state has
   to compare with this limit first. It sits three above YYDELTA because mapped rules 0, 1 and 2
   are reserved. */
#define YYNPACT	2602
/* First state number without an entry in yydef. In states 701 to 2601 a token that is missing from
   the list is an error at once, with no reduction tried before it. */
#define YYNDEF	701

/* The digits in the name are a rule number in the grammar's own numbering, 0 to 2602 being real
   rules and the next three placeholders. The value is the mapped number used inside the tables. */
#define YYr2603	0
/* Mapped number 1 appears in yyex as the action after the token -1. It is not negative, so it
   can't be mistaken for a shift. */
#define YYr2604	1
/* Mapped number 2 is kept back for cells with competing actions. Real rules that the parser
   reduces by start at 3. */
#define YYr2605	2
/* Code tests the actions by these three names. They have to be compared before an action is used
   as a rule, because 0, 1 and 2 also index yyrlen and yypgo and would there look like empty rules. */
#define YYrACCEPT	YYr2603
/* Returned by yyaction for a token the state can't use. yyparse answers it with the message and
   the recovery steps. */
#define YYrERROR	YYr2604
/* Marks a cell where the next token alone doesn't settle the choice. With YYLR2 defined, yyparse
   passes it to yyresolve and never reduces by it. */
#define YYrLR2	YYr2605
#if YYDEBUG
/* Token names for the trace, indexed by token value minus 256: error at 0, plus0 at 1, key99 at
   1600. The closing null pointer matters, because yytokname walks to it to find out whether a
   large token value has a name. */
char * yystoken[] = {
	"error",
	"plus0",
	"times0",
	"open0",
	"close0",
	"num0",
	"if0",
	"then0",
	"else0",
	"p0",
	"x0",
	"y0",
	"z0",
	"comma0",
	"semi0",
	"opt0",
	"key0",
	"plus1",
	"times1",
	"open1",
	"close1",
	"num1",
	"if1",
	"then1",
	"else1",
	"p1",
	"x1",
	"y1",
	"z1",
	"comma1",
	"semi1",
	"opt1",
	"key1",
	"plus2",
	"times2",
	"open2",
	"close2",
	"num2",
	"if2",
	"then2",
	"else2",
	"p2",
	"x2",
	"y2",
	"z2",
	"comma2",
	"semi2",
	"opt2",
	"key2",
	"plus3",
	"times3",
	"open3",
	"close3",
	"num3",
	"if3",
	"then3",
	"else3",
	"p3",
	"x3",
	"y3",
	"z3",
	"comma3",
	"semi3",
	"opt3",
	"key3",
	"plus4",
	"times4",
	"open4",
	"close4",
	"num4",
	"if4",
	"then4",
	"else4",
	"p4",
	"x4",
	"y4",
	"z4",
	"comma4",
	"semi4",
	"opt4",
	"key4",
	"plus5",
	"times5",
	"open5",
	"close5",
	"num5",
	"if5",
	"then5",
	"else5",
	"p5",
	"x5",
	"y5",
	"z5",
	"comma5",
	"semi5",
	"opt5",
	"key5",
	"plus6",
	"times6",
	"open6",
	"close6",
	"num6",
	"if6",
	"then6",
	"else6",
	"p6",
	"x6",
	"y6",
	"z6",
	"comma6",
	"semi6",
	"opt6",
	"key6",
	"plus7",
	"times7",
	"open7",
	"close7",
	"num7",
	"if7",
	"then7",
	"else7",
	"p7",
	"x7",
	"y7",
	"z7",
	"comma7",
	"semi7",
	"opt7",
	"key7",
	"plus8",
	"times8",
	"open8",
	"close8",
	"num8",
	"if8",
	"then8",
	"else8",
	"p8",
	"x8",
	"y8",
	"z8",
	"comma8",
	"semi8",
	"opt8",
	"key8",
	"plus9",
	"times9",
	"open9",
	"close9",
	"num9",
	"if9",
	"then9",
	"else9",
	"p9",
	"x9",
	"y9",
	"z9",
	"comma9",
	"semi9",
	"opt9",
	"key9",
	"plus10",
	"times10",
	"open10",
	"close10",
	"num10",
	"if10",
	"then10",
	"else10",
	"p10",
	"x10",
	"y10",
	"z10",
	"comma10",
	"semi10",
	"opt10",
	"key10",
	"plus11",
	"times11",
	"open11",
	"close11",
	"num11",
	"if11",
	"then11",
	"else11",
	"p11",
	"x11",
	"y11",
	"z11",
	"comma11",
	"semi11",
	"opt11",
	"key11",
	"plus12",
	"times12",
	"open12",
	"close12",
	"num12",
	"if12",
	"then12",
	"else12",
	"p12",
	"x12",
	"y12",
	"z12",
	"comma12",
	"semi12",
	"opt12",
	"key12",
	"plus13",
	"times13",
	"open13",
	"close13",
	"num13",
	"if13",
	"then13",
	"else13",
	"p13",
	"x13",
	"y13",
	"z13",
	"comma13",
	"semi13",
	"opt13",
	"key13",
	"plus14",
	"times14",
	"open14",
	"close14",
	"num14",
	"if14",
	"then14",
	"else14",
	"p14",
	"x14",
	"y14",
	"z14",
	"comma14",
	"semi14",
	"opt14",
	"key14",
	"plus15",
	"times15",
	"open15",
	"close15",
	"num15",
	"if15",
	"then15",
	"else15",
	"p15",
	"x15",
	"y15",
	"z15",
	"comma15",
	"semi15",
	"opt15",
	"key15",
	"plus16",
	"times16",
	"open16",
	"close16",
	"num16",
	"if16",
	"then16",
	"else16",
	"p16",
	"x16",
	"y16",
	"z16",
	"comma16",
	"semi16",
	"opt16",
	"key16",
	"plus17",
	"times17",
	"open17",
	"close17",
	"num17",
	"if17",
	"then17",
	"else17",
	"p17",
	"x17",
	"y17",
	"z17",
	"comma17",
	"semi17",
	"opt17",
	"key17",
	"plus18",
	"times18",
	"open18",
	"close18",
	"num18",
	"if18",
	"then18",
	"else18",
	"p18",
	"x18",
	"y18",
	"z18",
	"comma18",
	"semi18",
	"opt18",
	"key18",
	"plus19",
	"times19",
	"open19",
	"close19",
	"num19",
	"if19",
	"then19",
	"else19",
	"p19",
	"x19",
	"y19",
	"z19",
	"comma19",
	"semi19",
	"opt19",
	"key19",
	"plus20",
	"times20",
	"open20",
	"close20",
	"num20",
	"if20",
	"then20",
	"else20",
	"p20",
	"x20",
	"y20",
	"z20",
	"comma20",
	"semi20",
	"opt20",
	"key20",
	"plus21",
	"times21",
	"open21",
	"close21",
	"num21",
	"if21",
	"then21",
	"else21",
	"p21",
	"x21",
	"y21",
	"z21",
	"comma21",
	"semi21",
	"opt21",
	"key21",
	"plus22",
	"times22",
	"open22",
	"close22",
	"num22",
	"if22",
	"then22",
	"else22",
	"p22",
	"x22",
	"y22",
	"z22",
	"comma22",
	"semi22",
	"opt22",
	"key22",
	"plus23",
	"times23",
	"open23",
	"close23",
	"num23",
	"if23",
	"then23",
	"else23",
	"p23",
	"x23",
	"y23",
	"z23",
	"comma23",
	"semi23",
	"opt23",
	"key23",
	"plus24",
	"times24",
	"open24",
	"close24",
	"num24",
	"if24",
	"then24",
	"else24",
	"p24",
	"x24",
	"y24",
	"z24",
	"comma24",
	"semi24",
	"opt24",
	"key24",
	"plus25",
	"times25",
	"open25",
	"close25",
	"num25",
	"if25",
	"then25",
	"else25",
	"p25",
	"x25",
	"y25",
	"z25",
	"comma25",
	"semi25",
	"opt25",
	"key25",
	"plus26",
	"times26",
	"open26",
	"close26",
	"num26",
	"if26",
	"then26",
	"else26",
	"p26",
	"x26",
	"y26",
	"z26",
	"comma26",
	"semi26",
	"opt26",
	"key26",
	"plus27",
	"times27",
	"open27",
	"close27",
	"num27",
	"if27",
	"then27",
	"else27",
	"p27",
	"x27",
	"y27",
	"z27",
	"comma27",
	"semi27",
	"opt27",
	"key27",
	"plus28",
	"times28",
	"open28",
	"close28",
	"num28",
	"if28",
	"then28",
	"else28",
	"p28",
	"x28",
	"y28",
	"z28",
	"comma28",
	"semi28",
	"opt28",
	"key28",
	"plus29",
	"times29",
	"open29",
	"close29",
	"num29",
	"if29",
	"then29",
	"else29",
	"p29",
	"x29",
	"y29",
	"z29",
	"comma29",
	"semi29",
	"opt29",
	"key29",
	"plus30",
	"times30",
	"open30",
	"close30",
	"num30",
	"if30",
	"then30",
	"else30",
	"p30",
	"x30",
	"y30",
	"z30",
	"comma30",
	"semi30",
	"opt30",
	"key30",
	"plus31",
	"times31",
	"open31",
	"close31",
	"num31",
	"if31",
	"then31",
	"else31",
	"p31",
	"x31",
	"y31",
	"z31",
	"comma31",
	"semi31",
	"opt31",
	"key31",
	"plus32",
	"times32",
	"open32",
	"close32",
	"num32",
	"if32",
	"then32",
	"else32",
	"p32",
	"x32",
	"y32",
	"z32",
	"comma32",
	"semi32",
	"opt32",
	"key32",
	"plus33",
	"times33",
	"open33",
	"close33",
	"num33",
	"if33",
	"then33",
	"else33",
	"p33",
	"x33",
	"y33",
	"z33",
	"comma33",
	"semi33",
	"opt33",
	"key33",
	"plus34",
	"times34",
	"open34",
	"close34",
	"num34",
	"if34",
	"then34",
	"else34",
	"p34",
	"x34",
	"y34",
	"z34",
	"comma34",
	"semi34",
	"opt34",
	"key34",
	"plus35",
	"times35",
	"open35",
	"close35",
	"num35",
	"if35",
	"then35",
	"else35",
	"p35",
	"x35",
	"y35",
	"z35",
	"comma35",
	"semi35",
	"opt35",
	"key35",
	"plus36",
	"times36",
	"open36",
	"close36",
	"num36",
	"if36",
	"then36",
	"else36",
	"p36",
	"x36",
	"y36",
	"z36",
	"comma36",
	"semi36",
	"opt36",
	"key36",
	"plus37",
	"times37",
	"open37",
	"close37",
	"num37",
	"if37",
	"then37",
	"else37",
	"p37",
	"x37",
	"y37",
	"z37",
	"comma37",
	"semi37",
	"opt37",
	"key37",
	"plus38",
	"times38",
	"open38",
	"close38",
	"num38",
	"if38",
	"then38",
	"else38",
	"p38",
	"x38",
	"y38",
	"z38",
	"comma38",
	"semi38",
	"opt38",
	"key38",
	"plus39",
	"times39",
	"open39",
	"close39",
	"num39",
	"if39",
	"then39",
	"else39",
	"p39",
	"x39",
	"y39",
	"z39",
	"comma39",
	"semi39",
	"opt39",
	"key39",
	"plus40",
	"times40",
	"open40",
	"close40",
	"num40",
	"if40",
	"then40",
	"else40",
	"p40",
	"x40",
	"y40",
	"z40",
	"comma40",
	"semi40",
	"opt40",
	"key40",
	"plus41",
	"times41",
	"open41",
	"close41",
	"num41",
	"if41",
	"then41",
	"else41",
	"p41",
	"x41",
	"y41",
	"z41",
	"comma41",
	"semi41",
	"opt41",
	"key41",
	"plus42",
	"times42",
	"open42",
	"close42",
	"num42",
	"if42",
	"then42",
	"else42",
	"p42",
	"x42",
	"y42",
	"z42",
	"comma42",
	"semi42",
	"opt42",
	"key42",
	"plus43",
	"times43",
	"open43",
	"close43",
	"num43",
	"if43",
	"then43",
	"else43",
	"p43",
	"x43",
	"y43",
	"z43",
	"comma43",
	"semi43",
	"opt43",
	"key43",
	"plus44",
	"times44",
	"open44",
	"close44",
	"num44",
	"if44",
	"then44",
	"else44",
	"p44",
	"x44",
	"y44",
	"z44",
	"comma44",
	"semi44",
	"opt44",
	"key44",
	"plus45",
	"times45",
	"open45",
	"close45",
	"num45",
	"if45",
	"then45",
	"else45",
	"p45",
	"x45",
	"y45",
	"z45",
	"comma45",
	"semi45",
	"opt45",
	"key45",
	"plus46",
	"times46",
	"open46",
	"close46",
	"num46",
	"if46",
	"then46",
	"else46",
	"p46",
	"x46",
	"y46",
	"z46",
	"comma46",
	"semi46",
	"opt46",
	"key46",
	"plus47",
	"times47",
	"open47",
	"close47",
	"num47",
	"if47",
	"then47",
	"else47",
	"p47",
	"x47",
	"y47",
	"z47",
	"comma47",
	"semi47",
	"opt47",
	"key47",
	"plus48",
	"times48",
	"open48",
	"close48",
	"num48",
	"if48",
	"then48",
	"else48",
	"p48",
	"x48",
	"y48",
	"z48",
	"comma48",
	"semi48",
	"opt48",
	"key48",
	"plus49",
	"times49",
	"open49",
	"close49",
	"num49",
	"if49",
	"then49",
	"else49",
	"p49",
	"x49",
	"y49",
	"z49",
	"comma49",
	"semi49",
	"opt49",
	"key49",
	"plus50",
	"times50",
	"open50",
	"close50",
	"num50",
	"if50",
	"then50",
	"else50",
	"p50",
	"x50",
	"y50",
	"z50",
	"comma50",
	"semi50",
	"opt50",
	"key50",
	"plus51",
	"times51",
	"open51",
	"close51",
	"num51",
	"if51",
	"then51",
	"else51",
	"p51",
	"x51",
	"y51",
	"z51",
	"comma51",
	"semi51",
	"opt51",
	"key51",
	"plus52",
	"times52",
	"open52",
	"close52",
	"num52",
	"if52",
	"then52",
	"else52",
	"p52",
	"x52",
	"y52",
	"z52",
	"comma52",
	"semi52",
	"opt52",
	"key52",
	"plus53",
	"times53",
	"open53",
	"close53",
	"num53",
	"if53",
	"then53",
	"else53",
	"p53",
	"x53",
	"y53",
	"z53",
	"comma53",
	"semi53",
	"opt53",
	"key53",
	"plus54",
	"times54",
	"open54",
	"close54",
	"num54",
	"if54",
	"then54",
	"else54",
	"p54",
	"x54",
	"y54",
	"z54",
	"comma54",
	"semi54",
	"opt54",
	"key54",
	"plus55",
	"times55",
	"open55",
	"close55",
	"num55",
	"if55",
	"then55",
	"else55",
	"p55",
	"x55",
	"y55",
	"z55",
	"comma55",
	"semi55",
	"opt55",
	"key55",
	"plus56",
	"times56",
	"open56",
	"close56",
	"num56",
	"if56",
	"then56",
	"else56",
	"p56",
	"x56",
	"y56",
	"z56",
	"comma56",
	"semi56",
	"opt56",
	"key56",
	"plus57",
	"times57",
	"open57",
	"close57",
	"num57",
	"if57",
	"then57",
	"else57",
	"p57",
	"x57",
	"y57",
	"z57",
	"comma57",
	"semi57",
	"opt57",
	"key57",
	"plus58",
	"times58",
	"open58",
	"close58",
	"num58",
	"if58",
	"then58",
	"else58",
	"p58",
	"x58",
	"y58",
	"z58",
	"comma58",
	"semi58",
	"opt58",
	"key58",
	"plus59",
	"times59",
	"open59",
	"close59",
	"num59",
	"if59",
	"then59",
	"else59",
	"p59",
	"x59",
	"y59",
	"z59",
	"comma59",
	"semi59",
	"opt59",
	"key59",
	"plus60",
	"times60",
	"open60",
	"close60",
	"num60",
	"if60",
	"then60",
	"else60",
	"p60",
	"x60",
	"y60",
	"z60",
	"comma60",
	"semi60",
	"opt60",
	"key60",
	"plus61",
	"times61",
	"open61",
	"close61",
	"num61",
	"if61",
	"then61",
	"else61",
	"p61",
	"x61",
	"y61",
	"z61",
	"comma61",
	"semi61",
	"opt61",
	"key61",
	"plus62",
	"times62",
	"open62",
	"close62",
	"num62",
	"if62",
	"then62",
	"else62",
	"p62",
	"x62",
	"y62",
	"z62",
	"comma62",
	"semi62",
	"opt62",
	"key62",
	"plus63",
	"times63",
	"open63",
	"close63",
	"num63",
	"if63",
	"then63",
	"else63",
	"p63",
	"x63",
	"y63",
	"z63",
	"comma63",
	"semi63",
	"opt63",
	"key63",
	"plus64",
	"times64",
	"open64",
	"close64",
	"num64",
	"if64",
	"then64",
	"else64",
	"p64",
	"x64",
	"y64",
	"z64",
	"comma64",
	"semi64",
	"opt64",
	"key64",
	"plus65",
	"times65",
	"open65",
	"close65",
	"num65",
	"if65",
	"then65",
	"else65",
	"p65",
	"x65",
	"y65",
	"z65",
	"comma65",
	"semi65",
	"opt65",
	"key65",
	"plus66",
	"times66",
	"open66",
	"close66",
	"num66",
	"if66",
	"then66",
	"else66",
	"p66",
	"x66",
	"y66",
	"z66",
	"comma66",
	"semi66",
	"opt66",
	"key66",
	"plus67",
	"times67",
	"open67",
	"close67",
	"num67",
	"if67",
	"then67",
	"else67",
	"p67",
	"x67",
	"y67",
	"z67",
	"comma67",
	"semi67",
	"opt67",
	"key67",
	"plus68",
	"times68",
	"open68",
	"close68",
	"num68",
	"if68",
	"then68",
	"else68",
	"p68",
	"x68",
	"y68",
	"z68",
	"comma68",
	"semi68",
	"opt68",
	"key68",
	"plus69",
	"times69",
	"open69",
	"close69",
	"num69",
	"if69",
	"then69",
	"else69",
	"p69",
	"x69",
	"y69",
	"z69",
	"comma69",
	"semi69",
	"opt69",
	"key69",
	"plus70",
	"times70",
	"open70",
	"close70",
	"num70",
	"if70",
	"then70",
	"else70",
	"p70",
	"x70",
	"y70",
	"z70",
	"comma70",
	"semi70",
	"opt70",
	"key70",
	"plus71",
	"times71",
	"open71",
	"close71",
	"num71",
	"if71",
	"then71",
	"else71",
	"p71",
	"x71",
	"y71",
	"z71",
	"comma71",
	"semi71",
	"opt71",
	"key71",
	"plus72",
	"times72",
	"open72",
	"close72",
	"num72",
	"if72",
	"then72",
	"else72",
	"p72",
	"x72",
	"y72",
	"z72",
	"comma72",
	"semi72",
	"opt72",
	"key72",
	"plus73",
	"times73",
	"open73",
	"close73",
	"num73",
	"if73",
	"then73",
	"else73",
	"p73",
	"x73",
	"y73",
	"z73",
	"comma73",
	"semi73",
	"opt73",
	"key73",
	"plus74",
	"times74",
	"open74",
	"close74",
	"num74",
	"if74",
	"then74",
	"else74",
	"p74",
	"x74",
	"y74",
	"z74",
	"comma74",
	"semi74",
	"opt74",
	"key74",
	"plus75",
	"times75",
	"open75",
	"close75",
	"num75",
	"if75",
	"then75",
	"else75",
	"p75",
	"x75",
	"y75",
	"z75",
	"comma75",
	"semi75",
	"opt75",
	"key75",
	"plus76",
	"times76",
	"open76",
	"close76",
	"num76",
	"if76",
	"then76",
	"else76",
	"p76",
	"x76",
	"y76",
	"z76",
	"comma76",
	"semi76",
	"opt76",
	"key76",
	"plus77",
	"times77",
	"open77",
	"close77",
	"num77",
	"if77",
	"then77",
	"else77",
	"p77",
	"x77",
	"y77",
	"z77",
	"comma77",
	"semi77",
	"opt77",
	"key77",
	"plus78",
	"times78",
	"open78",
	"close78",
	"num78",
	"if78",
	"then78",
	"else78",
	"p78",
	"x78",
	"y78",
	"z78",
	"comma78",
	"semi78",
	"opt78",
	"key78",
	"plus79",
	"times79",
	"open79",
	"close79",
	"num79",
	"if79",
	"then79",
	"else79",
	"p79",
	"x79",
	"y79",
	"z79",
	"comma79",
	"semi79",
	"opt79",
	"key79",
	"plus80",
	"times80",
	"open80",
	"close80",
	"num80",
	"if80",
	"then80",
	"else80",
	"p80",
	"x80",
	"y80",
	"z80",
	"comma80",
	"semi80",
	"opt80",
	"key80",
	"plus81",
	"times81",
	"open81",
	"close81",
	"num81",
	"if81",
	"then81",
	"else81",
	"p81",
	"x81",
	"y81",
	"z81",
	"comma81",
	"semi81",
	"opt81",
	"key81",
	"plus82",
	"times82",
	"open82",
	"close82",
	"num82",
	"if82",
	"then82",
	"else82",
	"p82",
	"x82",
	"y82",
	"z82",
	"comma82",
	"semi82",
	"opt82",
	"key82",
	"plus83",
	"times83",
	"open83",
	"close83",
	"num83",
	"if83",
	"then83",
	"else83",
	"p83",
	"x83",
	"y83",
	"z83",
	"comma83",
	"semi83",
	"opt83",
	"key83",
	"plus84",
	"times84",
	"open84",
	"close84",
	"num84",
	"if84",
	"then84",
	"else84",
	"p84",
	"x84",
	"y84",
	"z84",
	"comma84",
	"semi84",
	"opt84",
	"key84",
	"plus85",
	"times85",
	"open85",
	"close85",
	"num85",
	"if85",
	"then85",
	"else85",
	"p85",
	"x85",
	"y85",
	"z85",
	"comma85",
	"semi85",
	"opt85",
	"key85",
	"plus86",
	"times86",
	"open86",
	"close86",
	"num86",
	"if86",
	"then86",
	"else86",
	"p86",
	"x86",
	"y86",
	"z86",
	"comma86",
	"semi86",
	"opt86",
	"key86",
	"plus87",
	"times87",
	"open87",
	"close87",
	"num87",
	"if87",
	"then87",
	"else87",
	"p87",
	"x87",
	"y87",
	"z87",
	"comma87",
	"semi87",
	"opt87",
	"key87",
	"plus88",
	"times88",
	"open88",
	"close88",
	"num88",
	"if88",
	"then88",
	"else88",
	"p88",
	"x88",
	"y88",
	"z88",
	"comma88",
	"semi88",
	"opt88",
	"key88",
	"plus89",
	"times89",
	"open89",
	"close89",
	"num89",
	"if89",
	"then89",
	"else89",
	"p89",
	"x89",
	"y89",
	"z89",
	"comma89",
	"semi89",
	"opt89",
	"key89",
	"plus90",
	"times90",
	"open90",
	"close90",
	"num90",
	"if90",
	"then90",
	"else90",
	"p90",
	"x90",
	"y90",
	"z90",
	"comma90",
	"semi90",
	"opt90",
	"key90",
	"plus91",
	"times91",
	"open91",
	"close91",
	"num91",
	"if91",
	"then91",
	"else91",
	"p91",
	"x91",
	"y91",
	"z91",
	"comma91",
	"semi91",
	"opt91",
	"key91",
	"plus92",
	"times92",
	"open92",
	"close92",
	"num92",
	"if92",
	"then92",
	"else92",
	"p92",
	"x92",
	"y92",
	"z92",
	"comma92",
	"semi92",
	"opt92",
	"key92",
	"plus93",
	"times93",
	"open93",
	"close93",
	"num93",
	"if93",
	"then93",
	"else93",
	"p93",
	"x93",
	"y93",
	"z93",
	"comma93",
	"semi93",
	"opt93",
	"key93",
	"plus94",
	"times94",
	"open94",
	"close94",
	"num94",
	"if94",
	"then94",
	"else94",
	"p94",
	"x94",
	"y94",
	"z94",
	"comma94",
	"semi94",
	"opt94",
	"key94",
	"plus95",
	"times95",
	"open95",
	"close95",
	"num95",
	"if95",
	"then95",
	"else95",
	"p95",
	"x95",
	"y95",
	"z95",
	"comma95",
	"semi95",
	"opt95",
	"key95",
	"plus96",
	"times96",
	"open96",
	"close96",
	"num96",
	"if96",
	"then96",
	"else96",
	"p96",
	"x96",
	"y96",
	"z96",
	"comma96",
	"semi96",
	"opt96",
	"key96",
	"plus97",
	"times97",
	"open97",
	"close97",
	"num97",
	"if97",
	"then97",
	"else97",
	"p97",
	"x97",
	"y97",
	"z97",
	"comma97",
	"semi97",
	"opt97",
	"key97",
	"plus98",
	"times98",
	"open98",
	"close98",
	"num98",
	"if98",
	"then98",
	"else98",
	"p98",
	"x98",
	"y98",
	"z98",
	"comma98",
	"semi98",
	"opt98",
	"key98",
	"plus99",
	"times99",
	"open99",
	"close99",
	"num99",
	"if99",
	"then99",
	"else99",
	"p99",
	"x99",
	"y99",
	"z99",
	"comma99",
	"semi99",
	"opt99",
	"key99",
	0
};
/* Names of the variables in the order in which their goto lists lie in yygo. $accept takes index
   0, so the variable with the lowest goto pivot is index 1. In group 99 the names start at index
   994 with expr99, and option99 is index 1000. */
char * yysvar[] = {	"$accept",
	"program",
	"part",
	"stmt0",
	"stmt1",
	"stmt2",
	"stmt3",
	"stmt4",
	"stmt5",
	"stmt6",
	"stmt7",
	"stmt8",
	"stmt9",
	"stmt10",
	"stmt11",
	"stmt12",
	"stmt13",
	"stmt14",
	"stmt15",
	"stmt16",
	"stmt17",
	"stmt18",
	"stmt19",
	"stmt20",
	"stmt21",
	"stmt22",
	"stmt23",
	"stmt24",
	"stmt25",
	"stmt26",
	"stmt27",
	"stmt28",
	"stmt29",
	"stmt30",
	"stmt31",
	"stmt32",
	"stmt33",
	"stmt34",
	"stmt35",
	"stmt36",
	"stmt37",
	"stmt38",
	"stmt39",
	"stmt40",
	"stmt41",
	"stmt42",
	"stmt43",
	"stmt44",
	"stmt45",
	"stmt46",
	"stmt47",
	"stmt48",
	"stmt49",
	"stmt50",
	"stmt51",
	"stmt52",
	"stmt53",
	"stmt54",
	"stmt55",
	"stmt56",
	"stmt57",
	"stmt58",
	"stmt59",
	"stmt60",
	"stmt61",
	"stmt62",
	"stmt63",
	"stmt64",
	"stmt65",
	"stmt66",
	"stmt67",
	"stmt68",
	"stmt69",
	"stmt70",
	"stmt71",
	"stmt72",
	"stmt73",
	"stmt74",
	"stmt75",
	"stmt76",
	"stmt77",
	"stmt78",
	"stmt79",
	"stmt80",
	"stmt81",
	"stmt82",
	"stmt83",
	"stmt84",
	"stmt85",
	"stmt86",
	"stmt87",
	"stmt88",
	"stmt89",
	"stmt90",
	"stmt91",
	"stmt92",
	"stmt93",
	"stmt94",
	"stmt95",
	"stmt96",
	"stmt97",
	"stmt98",
	"stmt99",
	"expr0",
	"list0",
	"pair0",
	"a0",
	"b0",
	"item0",
	"option0",
	"tail0",
	"seq0",
	"expr1",
	"list1",
	"pair1",
	"a1",
	"b1",
	"item1",
	"option1",
	"tail1",
	"seq1",
	"expr2",
	"list2",
	"pair2",
	"a2",
	"b2",
	"item2",
	"option2",
	"tail2",
	"seq2",
	"expr3",
	"list3",
	"pair3",
	"a3",
	"b3",
	"item3",
	"option3",
	"tail3",
	"seq3",
	"expr4",
	"list4",
	"pair4",
	"a4",
	"b4",
	"item4",
	"option4",
	"tail4",
	"seq4",
	"expr5",
	"list5",
	"pair5",
	"a5",
	"b5",
	"item5",
	"option5",
	"tail5",
	"seq5",
	"expr6",
	"list6",
	"pair6",
	"a6",
	"b6",
	"item6",
	"option6",
	"tail6",
	"seq6",
	"expr7",
	"list7",
	"pair7",
	"a7",
	"b7",
	"item7",
	"option7",
	"tail7",
	"seq7",
	"expr8",
	"list8",
	"pair8",
	"a8",
	"b8",
	"item8",
	"option8",
	"tail8",
	"seq8",
	"expr9",
	"list9",
	"pair9",
	"a9",
	"b9",
	"item9",
	"option9",
	"tail9",
	"seq9",
	"expr10",
	"list10",
	"pair10",
	"a10",
	"b10",
	"item10",
	"option10",
	"tail10",
	"seq10",
	"expr11",
	"list11",
	"pair11",
	"a11",
	"b11",
	"item11",
	"option11",
	"tail11",
	"seq11",
	"expr12",
	"list12",
	"pair12",
	"a12",
	"b12",
	"item12",
	"option12",
	"tail12",
	"seq12",
	"expr13",
	"list13",
	"pair13",
	"a13",
	"b13",
	"item13",
	"option13",
	"tail13",
	"seq13",
	"expr14",
	"list14",
	"pair14",
	"a14",
	"b14",
	"item14",
	"option14",
	"tail14",
	"seq14",
	"expr15",
	"list15",
	"pair15",
	"a15",
	"b15",
	"item15",
	"option15",
	"tail15",
	"seq15",
	"expr16",
	"list16",
	"pair16",
	"a16",
	"b16",
	"item16",
	"option16",
	"tail16",
	"seq16",
	"expr17",
	"list17",
	"pair17",
	"a17",
	"b17",
	"item17",
	"option17",
	"tail17",
	"seq17",
	"expr18",
	"list18",
	"pair18",
	"a18",
	"b18",
	"item18",
	"option18",
	"tail18",
	"seq18",
	"expr19",
	"list19",
	"pair19",
	"a19",
	"b19",
	"item19",
	"option19",
	"tail19",
	"seq19",
	"expr20",
	"list20",
	"pair20",
	"a20",
	"b20",
	"item20",
	"option20",
	"tail20",
	"seq20",
	"expr21",
	"list21",
	"pair21",
	"a21",
	"b21",
	"item21",
	"option21",
	"tail21",
	"seq21",
	"expr22",
	"list22",
	"pair22",
	"a22",
	"b22",
	"item22",
	"option22",
	"tail22",
	"seq22",
	"expr23",
	"list23",
	"pair23",
	"a23",
	"b23",
	"item23",
	"option23",
	"tail23",
	"seq23",
	"expr24",
	"list24",
	"pair24",
	"a24",
	"b24",
	"item24",
	"option24",
	"tail24",
	"seq24",
	"expr25",
	"list25",
	"pair25",
	"a25",
	"b25",
	"item25",
	"option25",
	"tail25",
	"seq25",
	"expr26",
	"list26",
	"pair26",
	"a26",
	"b26",
	"item26",
	"option26",
	"tail26",
	"seq26",
	"expr27",
	"list27",
	"pair27",
	"a27",
	"b27",
	"item27",
	"option27",
	"tail27",
	"seq27",
	"expr28",
	"list28",
	"pair28",
	"a28",
	"b28",
	"item28",
	"option28",
	"tail28",
	"seq28",
	"expr29",
	"list29",
	"pair29",
	"a29",
	"b29",
	"item29",
	"option29",
	"tail29",
	"seq29",
	"expr30",
	"list30",
	"pair30",
	"a30",
	"b30",
	"item30",
	"option30",
	"tail30",
	"seq30",
	"expr31",
	"list31",
	"pair31",
	"a31",
	"b31",
	"item31",
	"option31",
	"tail31",
	"seq31",
	"expr32",
	"list32",
	"pair32",
	"a32",
	"b32",
	"item32",
	"option32",
	"tail32",
	"seq32",
	"expr33",
	"list33",
	"pair33",
	"a33",
	"b33",
	"item33",
	"option33",
	"tail33",
	"seq33",
	"expr34",
	"list34",
	"pair34",
	"a34",
	"b34",
	"item34",
	"option34",
	"tail34",
	"seq34",
	"expr35",
	"list35",
	"pair35",
	"a35",
	"b35",
	"item35",
	"option35",
	"tail35",
	"seq35",
	"expr36",
	"list36",
	"pair36",
	"a36",
	"b36",
	"item36",
	"option36",
	"tail36",
	"seq36",
	"expr37",
	"list37",
	"pair37",
	"a37",
	"b37",
	"item37",
	"option37",
	"tail37",
	"seq37",
	"expr38",
	"list38",
	"pair38",
	"a38",
	"b38",
	"item38",
	"option38",
	"tail38",
	"seq38",
	"expr39",
	"list39",
	"pair39",
	"a39",
	"b39",
	"item39",
	"option39",
	"tail39",
	"seq39",
	"expr40",
	"list40",
	"pair40",
	"a40",
	"b40",
	"item40",
	"option40",
	"tail40",
	"seq40",
	"expr41",
	"list41",
	"pair41",
	"a41",
	"b41",
	"item41",
	"option41",
	"tail41",
	"seq41",
	"expr42",
	"list42",
	"pair42",
	"a42",
	"b42",
	"item42",
	"option42",
	"tail42",
	"seq42",
	"expr43",
	"list43",
	"pair43",
	"a43",
	"b43",
	"item43",
	"option43",
	"tail43",
	"seq43",
	"expr44",
	"list44",
	"pair44",
	"a44",
	"b44",
	"item44",
	"option44",
	"tail44",
	"seq44",
	"expr45",
	"list45",
	"pair45",
	"a45",
	"b45",
	"item45",
	"option45",
	"tail45",
	"seq45",
	"expr46",
	"list46",
	"pair46",
	"a46",
	"b46",
	"item46",
	"option46",
	"tail46",
	"seq46",
	"expr47",
	"list47",
	"pair47",
	"a47",
	"b47",
	"item47",
	"option47",
	"tail47",
	"seq47",
	"expr48",
	"list48",
	"pair48",
	"a48",
	"b48",
	"item48",
	"option48",
	"tail48",
	"seq48",
	"expr49",
	"list49",
	"pair49",
	"a49",
	"b49",
	"item49",
	"option49",
	"tail49",
	"seq49",
	"expr50",
	"list50",
	"pair50",
	"a50",
	"b50",
	"item50",
	"option50",
	"tail50",
	"seq50",
	"expr51",
	"list51",
	"pair51",
	"a51",
	"b51",
	"item51",
	"option51",
	"tail51",
	"seq51",
	"expr52",
	"list52",
	"pair52",
	"a52",
	"b52",
	"item52",
	"option52",
	"tail52",
	"seq52",
	"expr53",
	"list53",
	"pair53",
	"a53",
	"b53",
	"item53",
	"option53",
	"tail53",
	"seq53",
	"expr54",
	"list54",
	"pair54",
	"a54",
	"b54",
	"item54",
	"option54",
	"tail54",
	"seq54",
	"expr55",
	"list55",
	"pair55",
	"a55",
	"b55",
	"item55",
	"option55",
	"tail55",
	"seq55",
	"expr56",
	"list56",
	"pair56",
	"a56",
	"b56",
	"item56",
	"option56",
	"tail56",
	"seq56",
	"expr57",
	"list57",
	"pair57",
	"a57",
	"b57",
	"item57",
	"option57",
	"tail57",
	"seq57",
	"expr58",
	"list58",
	"pair58",
	"a58",
	"b58",
	"item58",
	"option58",
	"tail58",
	"seq58",
	"expr59",
	"list59",
	"pair59",
	"a59",
	"b59",
	"item59",
	"option59",
	"tail59",
	"seq59",
	"expr60",
	"list60",
	"pair60",
	"a60",
	"b60",
	"item60",
	"option60",
	"tail60",
	"seq60",
	"expr61",
	"list61",
	"pair61",
	"a61",
	"b61",
	"item61",
	"option61",
	"tail61",
	"seq61",
	"expr62",
	"list62",
	"pair62",
	"a62",
	"b62",
	"item62",
	"option62",
	"tail62",
	"seq62",
	"expr63",
	"list63",
	"pair63",
	"a63",
	"b63",
	"item63",
	"option63",
	"tail63",
	"seq63",
	"expr64",
	"list64",
	"pair64",
	"a64",
	"b64",
	"item64",
	"option64",
	"tail64",
	"seq64",
	"expr65",
	"list65",
	"pair65",
	"a65",
	"b65",
	"item65",
	"option65",
	"tail65",
	"seq65",
	"expr66",
	"list66",
	"pair66",
	"a66",
	"b66",
	"item66",
	"option66",
	"tail66",
	"seq66",
	"expr67",
	"list67",
	"pair67",
	"a67",
	"b67",
	"item67",
	"option67",
	"tail67",
	"seq67",
	"expr68",
	"list68",
	"pair68",
	"a68",
	"b68",
	"item68",
	"option68",
	"tail68",
	"seq68",
	"expr69",
	"list69",
	"pair69",
	"a69",
	"b69",
	"item69",
	"option69",
	"tail69",
	"seq69",
	"expr70",
	"list70",
	"pair70",
	"a70",
	"b70",
	"item70",
	"option70",
	"tail70",
	"seq70",
	"expr71",
	"list71",
	"pair71",
	"a71",
	"b71",
	"item71",
	"option71",
	"tail71",
	"seq71",
	"expr72",
	"list72",
	"pair72",
	"a72",
	"b72",
	"item72",
	"option72",
	"tail72",
	"seq72",
	"expr73",
	"list73",
	"pair73",
	"a73",
	"b73",
	"item73",
	"option73",
	"tail73",
	"seq73",
	"expr74",
	"list74",
	"pair74",
	"a74",
	"b74",
	"item74",
	"option74",
	"tail74",
	"seq74",
	"expr75",
	"list75",
	"pair75",
	"a75",
	"b75",
	"item75",
	"option75",
	"tail75",
	"seq75",
	"expr76",
	"list76",
	"pair76",
	"a76",
	"b76",
	"item76",
	"option76",
	"tail76",
	"seq76",
	"expr77",
	"list77",
	"pair77",
	"a77",
	"b77",
	"item77",
	"option77",
	"tail77",
	"seq77",
	"expr78",
	"list78",
	"pair78",
	"a78",
	"b78",
	"item78",
	"option78",
	"tail78",
	"seq78",
	"expr79",
	"list79",
	"pair79",
	"a79",
	"b79",
	"item79",
	"option79",
	"tail79",
	"seq79",
	"expr80",
	"list80",
	"pair80",
	"a80",
	"b80",
	"item80",
	"option80",
	"tail80",
	"seq80",
	"expr81",
	"list81",
	"pair81",
	"a81",
	"b81",
	"item81",
	"option81",
	"tail81",
	"seq81",
	"expr82",
	"list82",
	"pair82",
	"a82",
	"b82",
	"item82",
	"option82",
	"tail82",
	"seq82",
	"expr83",
	"list83",
	"pair83",
	"a83",
	"b83",
	"item83",
	"option83",
	"tail83",
	"seq83",
	"expr84",
	"list84",
	"pair84",
	"a84",
	"b84",
	"item84",
	"option84",
	"tail84",
	"seq84",
	"expr85",
	"list85",
	"pair85",
	"a85",
	"b85",
	"item85",
	"option85",
	"tail85",
	"seq85",
	"expr86",
	"list86",
	"pair86",
	"a86",
	"b86",
	"item86",
	"option86",
	"tail86",
	"seq86",
	"expr87",
	"list87",
	"pair87",
	"a87",
	"b87",
	"item87",
	"option87",
	"tail87",
	"seq87",
	"expr88",
	"list88",
	"pair88",
	"a88",
	"b88",
	"item88",
	"option88",
	"tail88",
	"seq88",
	"expr89",
	"list89",
	"pair89",
	"a89",
	"b89",
	"item89",
	"option89",
	"tail89",
	"seq89",
	"expr90",
	"list90",
	"pair90",
	"a90",
	"b90",
	"item90",
	"option90",
	"tail90",
	"seq90",
	"expr91",
	"list91",
	"pair91",
	"a91",
	"b91",
	"item91",
	"option91",
	"tail91",
	"seq91",
	"expr92",
	"list92",
	"pair92",
	"a92",
	"b92",
	"item92",
	"option92",
	"tail92",
	"seq92",
	"expr93",
	"list93",
	"pair93",
	"a93",
	"b93",
	"item93",
	"option93",
	"tail93",
	"seq93",
	"expr94",
	"list94",
	"pair94",
	"a94",
	"b94",
	"item94",
	"option94",
	"tail94",
	"seq94",
	"expr95",
	"list95",
	"pair95",
	"a95",
	"b95",
	"item95",
	"option95",
	"tail95",
	"seq95",
	"expr96",
	"list96",
	"pair96",
	"a96",
	"b96",
	"item96",
	"option96",
	"tail96",
	"seq96",
	"expr97",
	"list97",
	"pair97",
	"a97",
	"b97",
	"item97",
	"option97",
	"tail97",
	"seq97",
	"expr98",
	"list98",
	"pair98",
	"a98",
	"b98",
	"item98",
	"option98",
	"tail98",
	"seq98",
	"expr99",
	"list99",
	"pair99",
	"a99",
	"b99",
	"item99",
	"option99",
	"tail99",
	"seq99",
	0
};
/* Turns a mapped rule number into the number it has in the grammar, for the trace. Mapped rule 3
   is rule 1 and mapped rule 2008 is rule 2583. The first three entries hold 2603 to 2605, which
   are past the real rules, and the last holds 0, the $accept rule. yylhsname uses these values to
   skip them. */
short yyrmap[] = {
	2603, 2604, 2605,    1,    2,    3,    4,    5,    6,    7, 
	   8,    9,   10,   11,   12,   13,   14,   15,   16,   17, 
	  18,   19,   20,   21,   22,   23,   24,   25,   26,   27, 
	  28,   29,   30,   31,   32,   33,   34,   35,   36,   37, 
	  38,   39,   40,   41,   42,   43,   44,   45,   46,   47, 
	  48,   49,   50,   51,   52,   53,   54,   55,   56,   57, 
	  58,   59,   60,   61,   62,   63,   64,   65,   66,   67, 
	  68,   69,   70,   71,   72,   73,   74,   75,   76,   77, 
	  78,   79,   80,   81,   82,   83,   84,   85,   86,   87, 
	  88,   89,   90,   91,   92,   93,   94,   95,   96,   97, 
	  98,   99,  100,  101,  102,  105,  106,  107,  109,  110, 
	 111,  112,  113,  114,  115,  117,  118,  119,  120,  122, 
	 124,  125,  126,  127,  130,  131,  132,  134,  135,  136, 
	 137,  138,  139,  140,  142,  143,  144,  145,  147,  149, 
	 150,  151,  152,  155,  156,  157,  159,  160,  161,  162, 
	 163,  164,  165,  167,  168,  169,  170,  172,  174,  175, 
	 176,  177,  180,  181,  182,  184,  185,  186,  187,  188, 
	 189,  190,  192,  193,  194,  195,  197,  199,  200,  201, 
	 202,  205,  206,  207,  209,  210,  211,  212,  213,  214, 
	 215,  217,  218,  219,  220,  222,  224,  225,  226,  227, 
	 230,  231,  232,  234,  235,  236,  237,  238,  239,  240, 
	 242,  243,  244,  245,  247,  249,  250,  251,  252,  255, 
	 256,  257,  259,  260,  261,  262,  263,  264,  265,  267, 
	 268,  269,  270,  272,  274,  275,  276,  277,  280,  281, 
	 282,  284,  285,  286,  287,  288,  289,  290,  292,  293, 
	 294,  295,  297,  299,  300,  301,  302,  305,  306,  307, 
	 309,  310,  311,  312,  313,  314,  315,  317,  318,  319, 
	 320,  322,  324,  325,  326,  327,  330,  331,  332,  334, 
	 335,  336,  337,  338,  339,  340,  342,  343,  344,  345, 
	 347,  349,  350,  351,  352,  355,  356,  357,  359,  360, 
	 361,  362,  363,  364,  365,  367,  368,  369,  370,  372, 
	 374,  375,  376,  377,  380,  381,  382,  384,  385,  386, 
	 387,  388,  389,  390,  392,  393,  394,  395,  397,  399, 
	 400,  401,  402,  405,  406,  407,  409,  410,  411,  412, 
	 413,  414,  415,  417,  418,  419,  420,  422,  424,  425, 
	 426,  427,  430,  431,  432,  434,  435,  436,  437,  438, 
	 439,  440,  442,  443,  444,  445,  447,  449,  450,  451, 
	 452,  455,  456,  457,  459,  460,  461,  462,  463,  464, 
	 465,  467,  468,  469,  470,  472,  474,  475,  476,  477, 
	 480,  481,  482,  484,  485,  486,  487,  488,  489,  490, 
	 492,  493,  494,  495,  497,  499,  500,  501,  502,  505, 
	 506,  507,  509,  510,  511,  512,  513,  514,  515,  517, 
	 518,  519,  520,  522,  524,  525,  526,  527,  530,  531, 
	 532,  534,  535,  536,  537,  538,  539,  540,  542,  543, 
	 544,  545,  547,  549,  550,  551,  552,  555,  556,  557, 
	 559,  560,  561,  562,  563,  564,  565,  567,  568,  569, 
	 570,  572,  574,  575,  576,  577,  580,  581,  582,  584, 
	 585,  586,  587,  588,  589,  590,  592,  593,  594,  595, 
	 597,  599,  600,  601,  602,  605,  606,  607,  609,  610, 
	 611,  612,  613,  614,  615,  617,  618,  619,  620,  622, 
	 624,  625,  626,  627,  630,  631,  632,  634,  635,  636, 
	 637,  638,  639,  640,  642,  643,  644,  645,  647,  649, 
	 650,  651,  652,  655,  656,  657,  659,  660,  661,  662, 
	 663,  664,  665,  667,  668,  669,  670,  672,  674,  675, 
	 676,  677,  680,  681,  682,  684,  685,  686,  687,  688, 
	 689,  690,  692,  693,  694,  695,  697,  699,  700,  701, 
	 702,  705,  706,  707,  709,  710,  711,  712,  713,  714, 
	 715,  717,  718,  719,  720,  722,  724,  725,  726,  727, 
	 730,  731,  732,  734,  735,  736,  737,  738,  739,  740, 
	 742,  743,  744,  745,  747,  749,  750,  751,  752,  755, 
	 756,  757,  759,  760,  761,  762,  763,  764,  765,  767, 
	 768,  769,  770,  772,  774,  775,  776,  777,  780,  781, 
	 782,  784,  785,  786,  787,  788,  789,  790,  792,  793, 
	 794,  795,  797,  799,  800,  801,  802,  805,  806,  807, 
	 809,  810,  811,  812,  813,  814,  815,  817,  818,  819, 
	 820,  822,  824,  825,  826,  827,  830,  831,  832,  834, 
	 835,  836,  837,  838,  839,  840,  842,  843,  844,  845, 
	 847,  849,  850,  851,  852,  855,  856,  857,  859,  860, 
	 861,  862,  863,  864,  865,  867,  868,  869,  870,  872, 
	 874,  875,  876,  877,  880,  881,  882,  884,  885,  886, 
	 887,  888,  889,  890,  892,  893,  894,  895,  897,  899, 
	 900,  901,  902,  905,  906,  907,  909,  910,  911,  912, 
	 913,  914,  915,  917,  918,  919,  920,  922,  924,  925, 
	 926,  927,  930,  931,  932,  934,  935,  936,  937,  938, 
	 939,  940,  942,  943,  944,  945,  947,  949,  950,  951, 
	 952,  955,  956,  957,  959,  960,  961,  962,  963,  964, 
	 965,  967,  968,  969,  970,  972,  974,  975,  976,  977, 
	 980,  981,  982,  984,  985,  986,  987,  988,  989,  990, 
	 992,  993,  994,  995,  997,  999, 1000, 1001, 1002, 1005, 
	1006, 1007, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1017, 
	1018, 1019, 1020, 1022, 1024, 1025, 1026, 1027, 1030, 1031, 
	1032, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1042, 1043, 
	1044, 1045, 1047, 1049, 1050, 1051, 1052, 1055, 1056, 1057, 
	1059, 1060, 1061, 1062, 1063, 1064, 1065, 1067, 1068, 1069, 
	1070, 1072, 1074, 1075, 1076, 1077, 1080, 1081, 1082, 1084, 
	1085, 1086, 1087, 1088, 1089, 1090, 1092, 1093, 1094, 1095, 
	1097, 1099, 1100, 1101, 1102, 1105, 1106, 1107, 1109, 1110, 
	1111, 1112, 1113, 1114, 1115, 1117, 1118, 1119, 1120, 1122, 
	1124, 1125, 1126, 1127, 1130, 1131, 1132, 1134, 1135, 1136, 
	1137, 1138, 1139, 1140, 1142, 1143, 1144, 1145, 1147, 1149, 
	1150, 1151, 1152, 1155, 1156, 1157, 1159, 1160, 1161, 1162, 
	1163, 1164, 1165, 1167, 1168, 1169, 1170, 1172, 1174, 1175, 
	1176, 1177, 1180, 1181, 1182, 1184, 1185, 1186, 1187, 1188, 
	1189, 1190, 1192, 1193, 1194, 1195, 1197, 1199, 1200, 1201, 
	1202, 1205, 1206, 1207, 1209, 1210, 1211, 1212, 1213, 1214, 
	1215, 1217, 1218, 1219, 1220, 1222, 1224, 1225, 1226, 1227, 
	1230, 1231, 1232, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 
	1242, 1243, 1244, 1245, 1247, 1249, 1250, 1251, 1252, 1255, 
	1256, 1257, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 1267, 
	1268, 1269, 1270, 1272, 1274, 1275, 1276, 1277, 1280, 1281, 
	1282, 1284, 1285, 1286, 1287, 1288, 1289, 1290, 1292, 1293, 
	1294, 1295, 1297, 1299, 1300, 1301, 1302, 1305, 1306, 1307, 
	1309, 1310, 1311, 1312, 1313, 1314, 1315, 1317, 1318, 1319, 
	1320, 1322, 1324, 1325, 1326, 1327, 1330, 1331, 1332, 1334, 
	1335, 1336, 1337, 1338, 1339, 1340, 1342, 1343, 1344, 1345, 
	1347, 1349, 1350, 1351, 1352, 1355, 1356, 1357, 1359, 1360, 
	1361, 1362, 1363, 1364, 1365, 1367, 1368, 1369, 1370, 1372, 
	1374, 1375, 1376, 1377, 1380, 1381, 1382, 1384, 1385, 1386, 
	1387, 1388, 1389, 1390, 1392, 1393, 1394, 1395, 1397, 1399, 
	1400, 1401, 1402, 1405, 1406, 1407, 1409, 1410, 1411, 1412, 
	1413, 1414, 1415, 1417, 1418, 1419, 1420, 1422, 1424, 1425, 
	1426, 1427, 1430, 1431, 1432, 1434, 1435, 1436, 1437, 1438, 
	1439, 1440, 1442, 1443, 1444, 1445, 1447, 1449, 1450, 1451, 
	1452, 1455, 1456, 1457, 1459, 1460, 1461, 1462, 1463, 1464, 
	1465, 1467, 1468, 1469, 1470, 1472, 1474, 1475, 1476, 1477, 
	1480, 1481, 1482, 1484, 1485, 1486, 1487, 1488, 1489, 1490, 
	1492, 1493, 1494, 1495, 1497, 1499, 1500, 1501, 1502, 1505, 
	1506, 1507, 1509, 1510, 1511, 1512, 1513, 1514, 1515, 1517, 
	1518, 1519, 1520, 1522, 1524, 1525, 1526, 1527, 1530, 1531, 
	1532, 1534, 1535, 1536, 1537, 1538, 1539, 1540, 1542, 1543, 
	1544, 1545, 1547, 1549, 1550, 1551, 1552, 1555, 1556, 1557, 
	1559, 1560, 1561, 1562, 1563, 1564, 1565, 1567, 1568, 1569, 
	1570, 1572, 1574, 1575, 1576, 1577, 1580, 1581, 1582, 1584, 
	1585, 1586, 1587, 1588, 1589, 1590, 1592, 1593, 1594, 1595, 
	1597, 1599, 1600, 1601, 1602, 1605, 1606, 1607, 1609, 1610, 
	1611, 1612, 1613, 1614, 1615, 1617, 1618, 1619, 1620, 1622, 
	1624, 1625, 1626, 1627, 1630, 1631, 1632, 1634, 1635, 1636, 
	1637, 1638, 1639, 1640, 1642, 1643, 1644, 1645, 1647, 1649, 
	1650, 1651, 1652, 1655, 1656, 1657, 1659, 1660, 1661, 1662, 
	1663, 1664, 1665, 1667, 1668, 1669, 1670, 1672, 1674, 1675, 
	1676, 1677, 1680, 1681, 1682, 1684, 1685, 1686, 1687, 1688, 
	1689, 1690, 1692, 1693, 1694, 1695, 1697, 1699, 1700, 1701, 
	1702, 1705, 1706, 1707, 1709, 1710, 1711, 1712, 1713, 1714, 
	1715, 1717, 1718, 1719, 1720, 1722, 1724, 1725, 1726, 1727, 
	1730, 1731, 1732, 1734, 1735, 1736, 1737, 1738, 1739, 1740, 
	1742, 1743, 1744, 1745, 1747, 1749, 1750, 1751, 1752, 1755, 
	1756, 1757, 1759, 1760, 1761, 1762, 1763, 1764, 1765, 1767, 
	1768, 1769, 1770, 1772, 1774, 1775, 1776, 1777, 1780, 1781, 
	1782, 1784, 1785, 1786, 1787, 1788, 1789, 1790, 1792, 1793, 
	1794, 1795, 1797, 1799, 1800, 1801, 1802, 1805, 1806, 1807, 
	1809, 1810, 1811, 1812, 1813, 1814, 1815, 1817, 1818, 1819, 
	1820, 1822, 1824, 1825, 1826, 1827, 1830, 1831, 1832, 1834, 
	1835, 1836, 1837, 1838, 1839, 1840, 1842, 1843, 1844, 1845, 
	1847, 1849, 1850, 1851, 1852, 1855, 1856, 1857, 1859, 1860, 
	1861, 1862, 1863, 1864, 1865, 1867, 1868, 1869, 1870, 1872, 
	1874, 1875, 1876, 1877, 1880, 1881, 1882, 1884, 1885, 1886, 
	1887, 1888, 1889, 1890, 1892, 1893, 1894, 1895, 1897, 1899, 
	1900, 1901, 1902, 1905, 1906, 1907, 1909, 1910, 1911, 1912, 
	1913, 1914, 1915, 1917, 1918, 1919, 1920, 1922, 1924, 1925, 
	1926, 1927, 1930, 1931, 1932, 1934, 1935, 1936, 1937, 1938, 
	1939, 1940, 1942, 1943, 1944, 1945, 1947, 1949, 1950, 1951, 
	1952, 1955, 1956, 1957, 1959, 1960, 1961, 1962, 1963, 1964, 
	1965, 1967, 1968, 1969, 1970, 1972, 1974, 1975, 1976, 1977, 
	1980, 1981, 1982, 1984, 1985, 1986, 1987, 1988, 1989, 1990, 
	1992, 1993, 1994, 1995, 1997, 1999, 2000, 2001, 2002, 2005, 
	2006, 2007, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2017, 
	2018, 2019, 2020, 2022, 2024, 2025, 2026, 2027, 2030, 2031, 
	2032, 2034, 2035, 2036, 2037, 2038, 2039, 2040, 2042, 2043, 
	2044, 2045, 2047, 2049, 2050, 2051, 2052, 2055, 2056, 2057, 
	2059, 2060, 2061, 2062, 2063, 2064, 2065, 2067, 2068, 2069, 
	2070, 2072, 2074, 2075, 2076, 2077, 2080, 2081, 2082, 2084, 
	2085, 2086, 2087, 2088, 2089, 2090, 2092, 2093, 2094, 2095, 
	2097, 2099, 2100, 2101, 2102, 2105, 2106, 2107, 2109, 2110, 
	2111, 2112, 2113, 2114, 2115, 2117, 2118, 2119, 2120, 2122, 
	2124, 2125, 2126, 2127, 2130, 2131, 2132, 2134, 2135, 2136, 
	2137, 2138, 2139, 2140, 2142, 2143, 2144, 2145, 2147, 2149, 
	2150, 2151, 2152, 2155, 2156, 2157, 2159, 2160, 2161, 2162, 
	2163, 2164, 2165, 2167, 2168, 2169, 2170, 2172, 2174, 2175, 
	2176, 2177, 2180, 2181, 2182, 2184, 2185, 2186, 2187, 2188, 
	2189, 2190, 2192, 2193, 2194, 2195, 2197, 2199, 2200, 2201, 
	2202, 2205, 2206, 2207, 2209, 2210, 2211, 2212, 2213, 2214, 
	2215, 2217, 2218, 2219, 2220, 2222, 2224, 2225, 2226, 2227, 
	2230, 2231, 2232, 2234, 2235, 2236, 2237, 2238, 2239, 2240, 
	2242, 2243, 2244, 2245, 2247, 2249, 2250, 2251, 2252, 2255, 
	2256, 2257, 2259, 2260, 2261, 2262, 2263, 2264, 2265, 2267, 
	2268, 2269, 2270, 2272, 2274, 2275, 2276, 2277, 2280, 2281, 
	2282, 2284, 2285, 2286, 2287, 2288, 2289, 2290, 2292, 2293, 
	2294, 2295, 2297, 2299, 2300, 2301, 2302, 2305, 2306, 2307, 
	2309, 2310, 2311, 2312, 2313, 2314, 2315, 2317, 2318, 2319, 
	2320, 2322, 2324, 2325, 2326, 2327, 2330, 2331, 2332, 2334, 
	2335, 2336, 2337, 2338, 2339, 2340, 2342, 2343, 2344, 2345, 
	2347, 2349, 2350, 2351, 2352, 2355, 2356, 2357, 2359, 2360, 
	2361, 2362, 2363, 2364, 2365, 2367, 2368, 2369, 2370, 2372, 
	2374, 2375, 2376, 2377, 2380, 2381, 2382, 2384, 2385, 2386, 
	2387, 2388, 2389, 2390, 2392, 2393, 2394, 2395, 2397, 2399, 
	2400, 2401, 2402, 2405, 2406, 2407, 2409, 2410, 2411, 2412, 
	2413, 2414, 2415, 2417, 2418, 2419, 2420, 2422, 2424, 2425, 
	2426, 2427, 2430, 2431, 2432, 2434, 2435, 2436, 2437, 2438, 
	2439, 2440, 2442, 2443, 2444, 2445, 2447, 2449, 2450, 2451, 
	2452, 2455, 2456, 2457, 2459, 2460, 2461, 2462, 2463, 2464, 
	2465, 2467, 2468, 2469, 2470, 2472, 2474, 2475, 2476, 2477, 
	2480, 2481, 2482, 2484, 2485, 2486, 2487, 2488, 2489, 2490, 
	2492, 2493, 2494, 2495, 2497, 2499, 2500, 2501, 2502, 2505, 
	2506, 2507, 2509, 2510, 2511, 2512, 2513, 2514, 2515, 2517, 
	2518, 2519, 2520, 2522, 2524, 2525, 2526, 2527, 2530, 2531, 
	2532, 2534, 2535, 2536, 2537, 2538, 2539, 2540, 2542, 2543, 
	2544, 2545, 2547, 2549, 2550, 2551, 2552, 2555, 2556, 2557, 
	2559, 2560, 2561, 2562, 2563, 2564, 2565, 2567, 2568, 2569, 
	2570, 2572, 2574, 2575, 2576, 2577, 2580, 2581, 2582, 2584, 
	2585, 2586, 2587, 2588, 2589, 2590, 2592, 2593, 2594, 2595, 
	2597, 2599, 2600, 2601, 2602, 2598, 2596, 2591, 2583, 2579, 
	2578, 2573, 2571, 2566, 2558, 2554, 2553, 2548, 2546, 2541, 
	2533, 2529, 2528, 2523, 2521, 2516, 2508, 2504, 2503, 2498, 
	2496, 2491, 2483, 2479, 2478, 2473, 2471, 2466, 2458, 2454, 
	2453, 2448, 2446, 2441, 2433, 2429, 2428, 2423, 2421, 2416, 
	2408, 2404, 2403, 2398, 2396, 2391, 2383, 2379, 2378, 2373, 
	2371, 2366, 2358, 2354, 2353, 2348, 2346, 2341, 2333, 2329, 
	2328, 2323, 2321, 2316, 2308, 2304, 2303, 2298, 2296, 2291, 
	2283, 2279, 2278, 2273, 2271, 2266, 2258, 2254, 2253, 2248, 
	2246, 2241, 2233, 2229, 2228, 2223, 2221, 2216, 2208, 2204, 
	2203, 2198, 2196, 2191, 2183, 2179, 2178, 2173, 2171, 2166, 
	2158, 2154, 2153, 2148, 2146, 2141, 2133, 2129, 2128, 2123, 
	2121, 2116, 2108, 2104, 2103, 2098, 2096, 2091, 2083, 2079, 
	2078, 2073, 2071, 2066, 2058, 2054, 2053, 2048, 2046, 2041, 
	2033, 2029, 2028, 2023, 2021, 2016, 2008, 2004, 2003, 1998, 
	1996, 1991, 1983, 1979, 1978, 1973, 1971, 1966, 1958, 1954, 
	1953, 1948, 1946, 1941, 1933, 1929, 1928, 1923, 1921, 1916, 
	1908, 1904, 1903, 1898, 1896, 1891, 1883, 1879, 1878, 1873, 
	1871, 1866, 1858, 1854, 1853, 1848, 1846, 1841, 1833, 1829, 
	1828, 1823, 1821, 1816, 1808, 1804, 1803, 1798, 1796, 1791, 
	1783, 1779, 1778, 1773, 1771, 1766, 1758, 1754, 1753, 1748, 
	1746, 1741, 1733, 1729, 1728, 1723, 1721, 1716, 1708, 1704, 
	1703, 1698, 1696, 1691, 1683, 1679, 1678, 1673, 1671, 1666, 
	1658, 1654, 1653, 1648, 1646, 1641, 1633, 1629, 1628, 1623, 
	1621, 1616, 1608, 1604, 1603, 1598, 1596, 1591, 1583, 1579, 
	1578, 1573, 1571, 1566, 1558, 1554, 1553, 1548, 1546, 1541, 
	1533, 1529, 1528, 1523, 1521, 1516, 1508, 1504, 1503, 1498, 
	1496, 1491, 1483, 1479, 1478, 1473, 1471, 1466, 1458, 1454, 
	1453, 1448, 1446, 1441, 1433, 1429, 1428, 1423, 1421, 1416, 
	1408, 1404, 1403, 1398, 1396, 1391, 1383, 1379, 1378, 1373, 
	1371, 1366, 1358, 1354, 1353, 1348, 1346, 1341, 1333, 1329, 
	1328, 1323, 1321, 1316, 1308, 1304, 1303, 1298, 1296, 1291, 
	1283, 1279, 1278, 1273, 1271, 1266, 1258, 1254, 1253, 1248, 
	1246, 1241, 1233, 1229, 1228, 1223, 1221, 1216, 1208, 1204, 
	1203, 1198, 1196, 1191, 1183, 1179, 1178, 1173, 1171, 1166, 
	1158, 1154, 1153, 1148, 1146, 1141, 1133, 1129, 1128, 1123, 
	1121, 1116, 1108, 1104, 1103, 1098, 1096, 1091, 1083, 1079, 
	1078, 1073, 1071, 1066, 1058, 1054, 1053, 1048, 1046, 1041, 
	1033, 1029, 1028, 1023, 1021, 1016, 1008, 1004, 1003,  998, 
	 996,  991,  983,  979,  978,  973,  971,  966,  958,  954, 
	 953,  948,  946,  941,  933,  929,  928,  923,  921,  916, 
	 908,  904,  903,  898,  896,  891,  883,  879,  878,  873, 
	 871,  866,  858,  854,  853,  848,  846,  841,  833,  829, 
	 828,  823,  821,  816,  808,  804,  803,  798,  796,  791, 
	 783,  779,  778,  773,  771,  766,  758,  754,  753,  748, 
	 746,  741,  733,  729,  728,  723,  721,  716,  708,  704, 
	 703,  698,  696,  691,  683,  679,  678,  673,  671,  666, 
	 658,  654,  653,  648,  646,  641,  633,  629,  628,  623, 
	 621,  616,  608,  604,  603,  598,  596,  591,  583,  579, 
	 578,  573,  571,  566,  558,  554,  553,  548,  546,  541, 
	 533,  529,  528,  523,  521,  516,  508,  504,  503,  498, 
	 496,  491,  483,  479,  478,  473,  471,  466,  458,  454, 
	 453,  448,  446,  441,  433,  429,  428,  423,  421,  416, 
	 408,  404,  403,  398,  396,  391,  383,  379,  378,  373, 
	 371,  366,  358,  354,  353,  348,  346,  341,  333,  329, 
	 328,  323,  321,  316,  308,  304,  303,  298,  296,  291, 
	 283,  279,  278,  273,  271,  266,  258,  254,  253,  248, 
	 246,  241,  233,  229,  228,  223,  221,  216,  208,  204, 
	 203,  198,  196,  191,  183,  179,  178,  173,  171,  166, 
	 158,  154,  153,  148,  146,  141,  133,  129,  128,  123, 
	 121,  116,  108,  104,  103,    0
};
/* Turns a table state into the number shown in the trace. The tables number states by their kind,
   with pure reducing states last, so the two numberings differ widely: table state 0 prints as 6
   and table state 2601 prints as 0. */
short yysmap[] = {
	   6,   15,   24,   33,   42,   51,   60,   69,   78,   87, 
	  96,  105,  114,  123,  132,  141,  150,  159,  168,  177, 
	 186,  195,  204,  213,  222,  231,  240,  249,  258,  267, 
	 276,  285,  294,  303,  312,  321,  330,  339,  348,  357, 
	 366,  375,  384,  393,  402,  411,  420,  429,  438,  447, 
	 456,  465,  474,  483,  492,  501,  510,  519,  528,  537, 
	 546,  555,  564,  573,  582,  591,  600,  609,  618,  627, 
	 636,  645,  654,  663,  672,  681,  690,  699,  708,  717, 
	 726,  735,  744,  753,  762,  771,  780,  789,  798,  807, 
	 816,  825,  834,  843,  852,  861,  870,  879,  888,  897, 
	1002, 1005, 1019, 1033, 1047, 1061, 1075, 1089, 1103, 1117, 
	1131, 1145, 1159, 1173, 1187, 1201, 1215, 1229, 1243, 1257, 
	1271, 1285, 1299, 1313, 1327, 1341, 1355, 1369, 1383, 1397, 
	1411, 1425, 1439, 1453, 1467, 1481, 1495, 1509, 1523, 1537, 
	1551, 1565, 1579, 1593, 1607, 1621, 1635, 1649, 1663, 1677, 
	1691, 1705, 1719, 1733, 1747, 1761, 1775, 1789, 1803, 1817, 
	1831, 1845, 1859, 1873, 1887, 1901, 1915, 1929, 1943, 1957, 
	1971, 1985, 1999, 2013, 2027, 2041, 2055, 2069, 2083, 2097, 
	2111, 2125, 2139, 2153, 2167, 2181, 2195, 2209, 2223, 2237, 
	2251, 2265, 2279, 2293, 2307, 2321, 2335, 2349, 2363, 2377, 
	2391, 2409, 2410, 2413, 2414, 2420, 2421, 2424, 2425, 2431, 
	2432, 2435, 2436, 2442, 2443, 2446, 2447, 2453, 2454, 2457, 
	2458, 2464, 2465, 2468, 2469, 2475, 2476, 2479, 2480, 2486, 
	2487, 2490, 2491, 2497, 2498, 2501, 2502, 2508, 2509, 2512, 
	2513, 2519, 2520, 2523, 2524, 2530, 2531, 2534, 2535, 2541, 
	2542, 2545, 2546, 2552, 2553, 2556, 2557, 2563, 2564, 2567, 
	2568, 2574, 2575, 2578, 2579, 2585, 2586, 2589, 2590, 2596, 
	2597, 2600, 2601, 2607, 2608, 2611, 2612, 2618, 2619, 2622, 
	2623, 2629, 2630, 2633, 2634, 2640, 2641, 2644, 2645, 2651, 
	2652, 2655, 2656, 2662, 2663, 2666, 2667, 2673, 2674, 2677, 
	2678, 2684, 2685, 2688, 2689, 2695, 2696, 2699, 2700, 2706, 
	2707, 2710, 2711, 2717, 2718, 2721, 2722, 2728, 2729, 2732, 
	2733, 2739, 2740, 2743, 2744, 2750, 2751, 2754, 2755, 2761, 
	2762, 2765, 2766, 2772, 2773, 2776, 2777, 2783, 2784, 2787, 
	2788, 2794, 2795, 2798, 2799, 2805, 2806, 2809, 2810, 2816, 
	2817, 2820, 2821, 2827, 2828, 2831, 2832, 2838, 2839, 2842, 
	2843, 2849, 2850, 2853, 2854, 2860, 2861, 2864, 2865, 2871, 
	2872, 2875, 2876, 2882, 2883, 2886, 2887, 2893, 2894, 2897, 
	2898, 2904, 2905, 2908, 2909, 2915, 2916, 2919, 2920, 2926, 
	2927, 2930, 2931, 2937, 2938, 2941, 2942, 2948, 2949, 2952, 
	2953, 2959, 2960, 2963, 2964, 2970, 2971, 2974, 2975, 2981, 
	2982, 2985, 2986, 2992, 2993, 2996, 2997, 3003, 3004, 3007, 
	3008, 3014, 3015, 3018, 3019, 3025, 3026, 3029, 3030, 3036, 
	3037, 3040, 3041, 3047, 3048, 3051, 3052, 3058, 3059, 3062, 
	3063, 3069, 3070, 3073, 3074, 3080, 3081, 3084, 3085, 3091, 
	3092, 3095, 3096, 3102, 3103, 3106, 3107, 3113, 3114, 3117, 
	3118, 3124, 3125, 3128, 3129, 3135, 3136, 3139, 3140, 3146, 
	3147, 3150, 3151, 3157, 3158, 3161, 3162, 3168, 3169, 3172, 
	3173, 3179, 3180, 3183, 3184, 3190, 3191, 3194, 3195, 3201, 
	3202, 3205, 3206, 3212, 3213, 3216, 3217, 3223, 3224, 3227, 
	3228, 3234, 3235, 3238, 3239, 3245, 3246, 3249, 3250, 3256, 
	3257, 3260, 3261, 3267, 3268, 3271, 3272, 3278, 3279, 3282, 
	3283, 3289, 3290, 3293, 3294, 3300, 3301, 3304, 3305, 3311, 
	3312, 3315, 3316, 3322, 3323, 3326, 3327, 3333, 3334, 3337, 
	3338, 3344, 3345, 3348, 3349, 3355, 3356, 3359, 3360, 3366, 
	3367, 3370, 3371, 3377, 3378, 3381, 3382, 3388, 3389, 3392, 
	3393, 3399, 3400, 3403, 3404, 3410, 3411, 3414, 3415, 3421, 
	3422, 3425, 3426, 3432, 3433, 3436, 3437, 3443, 3444, 3447, 
	3448, 3454, 3455, 3458, 3459, 3465, 3466, 3469, 3470, 3476, 
	3477, 3480, 3481, 3487, 3488, 3491, 3492, 3498, 3499, 3502, 
	3503, 3504, 3511, 3518, 3525, 3532, 3539, 3546, 3553, 3560, 
	3567, 3574, 3581, 3588, 3595, 3602, 3609, 3616, 3623, 3630, 
	3637, 3644, 3651, 3658, 3665, 3672, 3679, 3686, 3693, 3700, 
	3707, 3714, 3721, 3728, 3735, 3742, 3749, 3756, 3763, 3770, 
	3777, 3784, 3791, 3798, 3805, 3812, 3819, 3826, 3833, 3840, 
	3847, 3854, 3861, 3868, 3875, 3882, 3889, 3896, 3903, 3910, 
	3917, 3924, 3931, 3938, 3945, 3952, 3959, 3966, 3973, 3980, 
	3987, 3994, 4001, 4008, 4015, 4022, 4029, 4036, 4043, 4050, 
	4057, 4064, 4071, 4078, 4085, 4092, 4099, 4106, 4113, 4120, 
	4127, 4134, 4141, 4148, 4155, 4162, 4169, 4176, 4183, 4190, 
	4197, 4501, 4498, 4495, 4492, 4489, 4486, 4483, 4480, 4477, 
	4474, 4471, 4468, 4465, 4462, 4459, 4456, 4453, 4450, 4447, 
	4444, 4441, 4438, 4435, 4432, 4429, 4426, 4423, 4420, 4417, 
	4414, 4411, 4408, 4405, 4402, 4399, 4396, 4393, 4390, 4387, 
	4384, 4381, 4378, 4375, 4372, 4369, 4366, 4363, 4360, 4357, 
	4354, 4351, 4348, 4345, 4342, 4339, 4336, 4333, 4330, 4327, 
	4324, 4321, 4318, 4315, 4312, 4309, 4306, 4303, 4300, 4297, 
	4294, 4291, 4288, 4285, 4282, 4279, 4276, 4273, 4270, 4267, 
	4264, 4261, 4258, 4255, 4252, 4249, 4246, 4243, 4240, 4237, 
	4234, 4231, 4228, 4225, 4222, 4219, 4216, 4213, 4210, 4207, 
	4204, 4201, 4200, 4194, 4193, 4187, 4186, 4180, 4179, 4173, 
	4172, 4166, 4165, 4159, 4158, 4152, 4151, 4145, 4144, 4138, 
	4137, 4131, 4130, 4124, 4123, 4117, 4116, 4110, 4109, 4103, 
	4102, 4096, 4095, 4089, 4088, 4082, 4081, 4075, 4074, 4068, 
	4067, 4061, 4060, 4054, 4053, 4047, 4046, 4040, 4039, 4033, 
	4032, 4026, 4025, 4019, 4018, 4012, 4011, 4005, 4004, 3998, 
	3997, 3991, 3990, 3984, 3983, 3977, 3976, 3970, 3969, 3963, 
	3962, 3956, 3955, 3949, 3948, 3942, 3941, 3935, 3934, 3928, 
	3927, 3921, 3920, 3914, 3913, 3907, 3906, 3900, 3899, 3893, 
	3892, 3886, 3885, 3879, 3878, 3872, 3871, 3865, 3864, 3858, 
	3857, 3851, 3850, 3844, 3843, 3837, 3836, 3830, 3829, 3823, 
	3822, 3816, 3815, 3809, 3808, 3802, 3801, 3795, 3794, 3788, 
	3787, 3781, 3780, 3774, 3773, 3767, 3766, 3760, 3759, 3753, 
	3752, 3746, 3745, 3739, 3738, 3732, 3731, 3725, 3724, 3718, 
	3717, 3711, 3710, 3704, 3703, 3697, 3696, 3690, 3689, 3683, 
	3682, 3676, 3675, 3669, 3668, 3662, 3661, 3655, 3654, 3648, 
	3647, 3641, 3640, 3634, 3633, 3627, 3626, 3620, 3619, 3613, 
	3612, 3606, 3605, 3599, 3598, 3592, 3591, 3585, 3584, 3578, 
	3577, 3571, 3570, 3564, 3563, 3557, 3556, 3550, 3549, 3543, 
	3542, 3536, 3535, 3529, 3528, 3522, 3521, 3515, 3514, 3508, 
	3507, 3497, 3495, 3486, 3484, 3475, 3473, 3464, 3462, 3453, 
	3451, 3442, 3440, 3431, 3429, 3420, 3418, 3409, 3407, 3398, 
	3396, 3387, 3385, 3376, 3374, 3365, 3363, 3354, 3352, 3343, 
	3341, 3332, 3330, 3321, 3319, 3310, 3308, 3299, 3297, 3288, 
	3286, 3277, 3275, 3266, 3264, 3255, 3253, 3244, 3242, 3233, 
	3231, 3222, 3220, 3211, 3209, 3200, 3198, 3189, 3187, 3178, 
	3176, 3167, 3165, 3156, 3154, 3145, 3143, 3134, 3132, 3123, 
	3121, 3112, 3110, 3101, 3099, 3090, 3088, 3079, 3077, 3068, 
	3066, 3057, 3055, 3046, 3044, 3035, 3033, 3024, 3022, 3013, 
	3011, 3002, 3000, 2991, 2989, 2980, 2978, 2969, 2967, 2958, 
	2956, 2947, 2945, 2936, 2934, 2925, 2923, 2914, 2912, 2903, 
	2901, 2892, 2890, 2881, 2879, 2870, 2868, 2859, 2857, 2848, 
	2846, 2837, 2835, 2826, 2824, 2815, 2813, 2804, 2802, 2793, 
	2791, 2782, 2780, 2771, 2769, 2760, 2758, 2749, 2747, 2738, 
	2736, 2727, 2725, 2716, 2714, 2705, 2703, 2694, 2692, 2683, 
	2681, 2672, 2670, 2661, 2659, 2650, 2648, 2639, 2637, 2628, 
	2626, 2617, 2615, 2606, 2604, 2595, 2593, 2584, 2582, 2573, 
	2571, 2562, 2560, 2551, 2549, 2540, 2538, 2529, 2527, 2518, 
	2516, 2507, 2505, 2496, 2494, 2485, 2483, 2474, 2472, 2463, 
	2461, 2452, 2450, 2441, 2439, 2430, 2428, 2419, 2417, 2408, 
	2406, 2402, 2401, 2399, 2398, 2395, 2394, 2392, 2390, 2389, 
	2388, 2387, 2385, 2384, 2381, 2380, 2378, 2376, 2375, 2374, 
	2373, 2371, 2370, 2367, 2366, 2364, 2362, 2361, 2360, 2359, 
	2357, 2356, 2353, 2352, 2350, 2348, 2347, 2346, 2345, 2343, 
	2342, 2339, 2338, 2336, 2334, 2333, 2332, 2331, 2329, 2328, 
	2325, 2324, 2322, 2320, 2319, 2318, 2317, 2315, 2314, 2311, 
	2310, 2308, 2306, 2305, 2304, 2303, 2301, 2300, 2297, 2296, 
	2294, 2292, 2291, 2290, 2289, 2287, 2286, 2283, 2282, 2280, 
	2278, 2277, 2276, 2275, 2273, 2272, 2269, 2268, 2266, 2264, 
	2263, 2262, 2261, 2259, 2258, 2255, 2254, 2252, 2250, 2249, 
	2248, 2247, 2245, 2244, 2241, 2240, 2238, 2236, 2235, 2234, 
	2233, 2231, 2230, 2227, 2226, 2224, 2222, 2221, 2220, 2219, 
	2217, 2216, 2213, 2212, 2210, 2208, 2207, 2206, 2205, 2203, 
	2202, 2199, 2198, 2196, 2194, 2193, 2192, 2191, 2189, 2188, 
	2185, 2184, 2182, 2180, 2179, 2178, 2177, 2175, 2174, 2171, 
	2170, 2168, 2166, 2165, 2164, 2163, 2161, 2160, 2157, 2156, 
	2154, 2152, 2151, 2150, 2149, 2147, 2146, 2143, 2142, 2140, 
	2138, 2137, 2136, 2135, 2133, 2132, 2129, 2128, 2126, 2124, 
	2123, 2122, 2121, 2119, 2118, 2115, 2114, 2112, 2110, 2109, 
	2108, 2107, 2105, 2104, 2101, 2100, 2098, 2096, 2095, 2094, 
	2093, 2091, 2090, 2087, 2086, 2084, 2082, 2081, 2080, 2079, 
	2077, 2076, 2073, 2072, 2070, 2068, 2067, 2066, 2065, 2063, 
	2062, 2059, 2058, 2056, 2054, 2053, 2052, 2051, 2049, 2048, 
	2045, 2044, 2042, 2040, 2039, 2038, 2037, 2035, 2034, 2031, 
	2030, 2028, 2026, 2025, 2024, 2023, 2021, 2020, 2017, 2016, 
	2014, 2012, 2011, 2010, 2009, 2007, 2006, 2003, 2002, 2000, 
	1998, 1997, 1996, 1995, 1993, 1992, 1989, 1988, 1986, 1984, 
	1983, 1982, 1981, 1979, 1978, 1975, 1974, 1972, 1970, 1969, 
	1968, 1967, 1965, 1964, 1961, 1960, 1958, 1956, 1955, 1954, 
	1953, 1951, 1950, 1947, 1946, 1944, 1942, 1941, 1940, 1939, 
	1937, 1936, 1933, 1932, 1930, 1928, 1927, 1926, 1925, 1923, 
	1922, 1919, 1918, 1916, 1914, 1913, 1912, 1911, 1909, 1908, 
	1905, 1904, 1902, 1900, 1899, 1898, 1897, 1895, 1894, 1891, 
	1890, 1888, 1886, 1885, 1884, 1883, 1881, 1880, 1877, 1876, 
	1874, 1872, 1871, 1870, 1869, 1867, 1866, 1863, 1862, 1860, 
	1858, 1857, 1856, 1855, 1853, 1852, 1849, 1848, 1846, 1844, 
	1843, 1842, 1841, 1839, 1838, 1835, 1834, 1832, 1830, 1829, 
	1828, 1827, 1825, 1824, 1821, 1820, 1818, 1816, 1815, 1814, 
	1813, 1811, 1810, 1807, 1806, 1804, 1802, 1801, 1800, 1799, 
	1797, 1796, 1793, 1792, 1790, 1788, 1787, 1786, 1785, 1783, 
	1782, 1779, 1778, 1776, 1774, 1773, 1772, 1771, 1769, 1768, 
	1765, 1764, 1762, 1760, 1759, 1758, 1757, 1755, 1754, 1751, 
	1750, 1748, 1746, 1745, 1744, 1743, 1741, 1740, 1737, 1736, 
	1734, 1732, 1731, 1730, 1729, 1727, 1726, 1723, 1722, 1720, 
	1718, 1717, 1716, 1715, 1713, 1712, 1709, 1708, 1706, 1704, 
	1703, 1702, 1701, 1699, 1698, 1695, 1694, 1692, 1690, 1689, 
	1688, 1687, 1685, 1684, 1681, 1680, 1678, 1676, 1675, 1674, 
	1673, 1671, 1670, 1667, 1666, 1664, 1662, 1661, 1660, 1659, 
	1657, 1656, 1653, 1652, 1650, 1648, 1647, 1646, 1645, 1643, 
	1642, 1639, 1638, 1636, 1634, 1633, 1632, 1631, 1629, 1628, 
	1625, 1624, 1622, 1620, 1619, 1618, 1617, 1615, 1614, 1611, 
	1610, 1608, 1606, 1605, 1604, 1603, 1601, 1600, 1597, 1596, 
	1594, 1592, 1591, 1590, 1589, 1587, 1586, 1583, 1582, 1580, 
	1578, 1577, 1576, 1575, 1573, 1572, 1569, 1568, 1566, 1564, 
	1563, 1562, 1561, 1559, 1558, 1555, 1554, 1552, 1550, 1549, 
	1548, 1547, 1545, 1544, 1541, 1540, 1538, 1536, 1535, 1534, 
	1533, 1531, 1530, 1527, 1526, 1524, 1522, 1521, 1520, 1519, 
	1517, 1516, 1513, 1512, 1510, 1508, 1507, 1506, 1505, 1503, 
	1502, 1499, 1498, 1496, 1494, 1493, 1492, 1491, 1489, 1488, 
	1485, 1484, 1482, 1480, 1479, 1478, 1477, 1475, 1474, 1471, 
	1470, 1468, 1466, 1465, 1464, 1463, 1461, 1460, 1457, 1456, 
	1454, 1452, 1451, 1450, 1449, 1447, 1446, 1443, 1442, 1440, 
	1438, 1437, 1436, 1435, 1433, 1432, 1429, 1428, 1426, 1424, 
	1423, 1422, 1421, 1419, 1418, 1415, 1414, 1412, 1410, 1409, 
	1408, 1407, 1405, 1404, 1401, 1400, 1398, 1396, 1395, 1394, 
	1393, 1391, 1390, 1387, 1386, 1384, 1382, 1381, 1380, 1379, 
	1377, 1376, 1373, 1372, 1370, 1368, 1367, 1366, 1365, 1363, 
	1362, 1359, 1358, 1356, 1354, 1353, 1352, 1351, 1349, 1348, 
	1345, 1344, 1342, 1340, 1339, 1338, 1337, 1335, 1334, 1331, 
	1330, 1328, 1326, 1325, 1324, 1323, 1321, 1320, 1317, 1316, 
	1314, 1312, 1311, 1310, 1309, 1307, 1306, 1303, 1302, 1300, 
	1298, 1297, 1296, 1295, 1293, 1292, 1289, 1288, 1286, 1284, 
	1283, 1282, 1281, 1279, 1278, 1275, 1274, 1272, 1270, 1269, 
	1268, 1267, 1265, 1264, 1261, 1260, 1258, 1256, 1255, 1254, 
	1253, 1251, 1250, 1247, 1246, 1244, 1242, 1241, 1240, 1239, 
	1237, 1236, 1233, 1232, 1230, 1228, 1227, 1226, 1225, 1223, 
	1222, 1219, 1218, 1216, 1214, 1213, 1212, 1211, 1209, 1208, 
	1205, 1204, 1202, 1200, 1199, 1198, 1197, 1195, 1194, 1191, 
	1190, 1188, 1186, 1185, 1184, 1183, 1181, 1180, 1177, 1176, 
	1174, 1172, 1171, 1170, 1169, 1167, 1166, 1163, 1162, 1160, 
	1158, 1157, 1156, 1155, 1153, 1152, 1149, 1148, 1146, 1144, 
	1143, 1142, 1141, 1139, 1138, 1135, 1134, 1132, 1130, 1129, 
	1128, 1127, 1125, 1124, 1121, 1120, 1118, 1116, 1115, 1114, 
	1113, 1111, 1110, 1107, 1106, 1104, 1102, 1101, 1100, 1099, 
	1097, 1096, 1093, 1092, 1090, 1088, 1087, 1086, 1085, 1083, 
	1082, 1079, 1078, 1076, 1074, 1073, 1072, 1071, 1069, 1068, 
	1065, 1064, 1062, 1060, 1059, 1058, 1057, 1055, 1054, 1051, 
	1050, 1048, 1046, 1045, 1044, 1043, 1041, 1040, 1037, 1036, 
	1034, 1032, 1031, 1030, 1029, 1027, 1026, 1023, 1022, 1020, 
	1018, 1017, 1016, 1015, 1013, 1012, 1009, 1008, 1006, 1004, 
	1003,  900,  899,  896,  894,  893,  891,  890,  887,  885, 
	 884,  882,  881,  878,  876,  875,  873,  872,  869,  867, 
	 866,  864,  863,  860,  858,  857,  855,  854,  851,  849, 
	 848,  846,  845,  842,  840,  839,  837,  836,  833,  831, 
	 830,  828,  827,  824,  822,  821,  819,  818,  815,  813, 
	 812,  810,  809,  806,  804,  803,  801,  800,  797,  795, 
	 794,  792,  791,  788,  786,  785,  783,  782,  779,  777, 
	 776,  774,  773,  770,  768,  767,  765,  764,  761,  759, 
	 758,  756,  755,  752,  750,  749,  747,  746,  743,  741, 
	 740,  738,  737,  734,  732,  731,  729,  728,  725,  723, 
	 722,  720,  719,  716,  714,  713,  711,  710,  707,  705, 
	 704,  702,  701,  698,  696,  695,  693,  692,  689,  687, 
	 686,  684,  683,  680,  678,  677,  675,  674,  671,  669, 
	 668,  666,  665,  662,  660,  659,  657,  656,  653,  651, 
	 650,  648,  647,  644,  642,  641,  639,  638,  635,  633, 
	 632,  630,  629,  626,  624,  623,  621,  620,  617,  615, 
	 614,  612,  611,  608,  606,  605,  603,  602,  599,  597, 
	 596,  594,  593,  590,  588,  587,  585,  584,  581,  579, 
	 578,  576,  575,  572,  570,  569,  567,  566,  563,  561, 
	 560,  558,  557,  554,  552,  551,  549,  548,  545,  543, 
	 542,  540,  539,  536,  534,  533,  531,  530,  527,  525, 
	 524,  522,  521,  518,  516,  515,  513,  512,  509,  507, 
	 506,  504,  503,  500,  498,  497,  495,  494,  491,  489, 
	 488,  486,  485,  482,  480,  479,  477,  476,  473,  471, 
	 470,  468,  467,  464,  462,  461,  459,  458,  455,  453, 
	 452,  450,  449,  446,  444,  443,  441,  440,  437,  435, 
	 434,  432,  431,  428,  426,  425,  423,  422,  419,  417, 
	 416,  414,  413,  410,  408,  407,  405,  404,  401,  399, 
	 398,  396,  395,  392,  390,  389,  387,  386,  383,  381, 
	 380,  378,  377,  374,  372,  371,  369,  368,  365,  363, 
	 362,  360,  359,  356,  354,  353,  351,  350,  347,  345, 
	 344,  342,  341,  338,  336,  335,  333,  332,  329,  327, 
	 326,  324,  323,  320,  318,  317,  315,  314,  311,  309, 
	 308,  306,  305,  302,  300,  299,  297,  296,  293,  291, 
	 290,  288,  287,  284,  282,  281,  279,  278,  275,  273, 
	 272,  270,  269,  266,  264,  263,  261,  260,  257,  255, 
	 254,  252,  251,  248,  246,  245,  243,  242,  239,  237, 
	 236,  234,  233,  230,  228,  227,  225,  224,  221,  219, 
	 218,  216,  215,  212,  210,  209,  207,  206,  203,  201, 
	 200,  198,  197,  194,  192,  191,  189,  188,  185,  183, 
	 182,  180,  179,  176,  174,  173,  171,  170,  167,  165, 
	 164,  162,  161,  158,  156,  155,  153,  152,  149,  147, 
	 146,  144,  143,  140,  138,  137,  135,  134,  131,  129, 
	 128,  126,  125,  122,  120,  119,  117,  116,  113,  111, 
	 110,  108,  107,  104,  102,  101,   99,   98,   95,   93, 
	  92,   90,   89,   86,   84,   83,   81,   80,   77,   75, 
	  74,   72,   71,   68,   66,   65,   63,   62,   59,   57, 
	  56,   54,   53,   50,   48,   47,   45,   44,   41,   39, 
	  38,   36,   35,   32,   30,   29,   27,   26,   23,   21, 
	  20,   18,   17,   14,   12,   11,    9,    8,    5,    3, 
	   2,    0, 2403, 1001, 1000,  999,  998,  997,  996,  995, 
	 994,  993,  992,  991,  990,  989,  988,  987,  986,  985, 
	 984,  983,  982,  981,  980,  979,  978,  977,  976,  975, 
	 974,  973,  972,  971,  970,  969,  968,  967,  966,  965, 
	 964,  963,  962,  961,  960,  959,  958,  957,  956,  955, 
	 954,  953,  952,  951,  950,  949,  948,  947,  946,  945, 
	 944,  943,  942,  941,  940,  939,  938,  937,  936,  935, 
	 934,  933,  932,  931,  930,  929,  928,  927,  926,  925, 
	 924,  923,  922,  921,  920,  919,  918,  917,  916,  915, 
	 914,  913,  912,  911,  910,  909,  908,  907,  906,  905, 
	 904,  903,  902,  901, 3501,  898, 3500, 4603, 2400,  895, 
	2397, 3494, 3493,  892, 4203, 2396, 4202, 4199, 2393, 4503, 
	4502, 4198, 3496, 3490,  889, 3489, 4602, 2386,  886, 2383, 
	3483, 3482,  883, 4196, 2382, 4195, 4192, 2379, 4500, 4499, 
	4191, 3485, 3479,  880, 3478, 4601, 2372,  877, 2369, 3472, 
	3471,  874, 4189, 2368, 4188, 4185, 2365, 4497, 4496, 4184, 
	3474, 3468,  871, 3467, 4600, 2358,  868, 2355, 3461, 3460, 
	 865, 4182, 2354, 4181, 4178, 2351, 4494, 4493, 4177, 3463, 
	3457,  862, 3456, 4599, 2344,  859, 2341, 3450, 3449,  856, 
	4175, 2340, 4174, 4171, 2337, 4491, 4490, 4170, 3452, 3446, 
	 853, 3445, 4598, 2330,  850, 2327, 3439, 3438,  847, 4168, 
	2326, 4167, 4164, 2323, 4488, 4487, 4163, 3441, 3435,  844, 
	3434, 4597, 2316,  841, 2313, 3428, 3427,  838, 4161, 2312, 
	4160, 4157, 2309, 4485, 4484, 4156, 3430, 3424,  835, 3423, 
	4596, 2302,  832, 2299, 3417, 3416,  829, 4154, 2298, 4153, 
	4150, 2295, 4482, 4481, 4149, 3419, 3413,  826, 3412, 4595, 
	2288,  823, 2285, 3406, 3405,  820, 4147, 2284, 4146, 4143, 
	2281, 4479, 4478, 4142, 3408, 3402,  817, 3401, 4594, 2274, 
	 814, 2271, 3395, 3394,  811, 4140, 2270, 4139, 4136, 2267, 
	4476, 4475, 4135, 3397, 3391,  808, 3390, 4593, 2260,  805, 
	2257, 3384, 3383,  802, 4133, 2256, 4132, 4129, 2253, 4473, 
	4472, 4128, 3386, 3380,  799, 3379, 4592, 2246,  796, 2243, 
	3373, 3372,  793, 4126, 2242, 4125, 4122, 2239, 4470, 4469, 
	4121, 3375, 3369,  790, 3368, 4591, 2232,  787, 2229, 3362, 
	3361,  784, 4119, 2228, 4118, 4115, 2225, 4467, 4466, 4114, 
	3364, 3358,  781, 3357, 4590, 2218,  778, 2215, 3351, 3350, 
	 775, 4112, 2214, 4111, 4108, 2211, 4464, 4463, 4107, 3353, 
	3347,  772, 3346, 4589, 2204,  769, 2201, 3340, 3339,  766, 
	4105, 2200, 4104, 4101, 2197, 4461, 4460, 4100, 3342, 3336, 
	 763, 3335, 4588, 2190,  760, 2187, 3329, 3328,  757, 4098, 
	2186, 4097, 4094, 2183, 4458, 4457, 4093, 3331, 3325,  754, 
	3324, 4587, 2176,  751, 2173, 3318, 3317,  748, 4091, 2172, 
	4090, 4087, 2169, 4455, 4454, 4086, 3320, 3314,  745, 3313, 
	4586, 2162,  742, 2159, 3307, 3306,  739, 4084, 2158, 4083, 
	4080, 2155, 4452, 4451, 4079, 3309, 3303,  736, 3302, 4585, 
	2148,  733, 2145, 3296, 3295,  730, 4077, 2144, 4076, 4073, 
	2141, 4449, 4448, 4072, 3298, 3292,  727, 3291, 4584, 2134, 
	 724, 2131, 3285, 3284,  721, 4070, 2130, 4069, 4066, 2127, 
	4446, 4445, 4065, 3287, 3281,  718, 3280, 4583, 2120,  715, 
	2117, 3274, 3273,  712, 4063, 2116, 4062, 4059, 2113, 4443, 
	4442, 4058, 3276, 3270,  709, 3269, 4582, 2106,  706, 2103, 
	3263, 3262,  703, 4056, 2102, 4055, 4052, 2099, 4440, 4439, 
	4051, 3265, 3259,  700, 3258, 4581, 2092,  697, 2089, 3252, 
	3251,  694, 4049, 2088, 4048, 4045, 2085, 4437, 4436, 4044, 
	3254, 3248,  691, 3247, 4580, 2078,  688, 2075, 3241, 3240, 
	 685, 4042, 2074, 4041, 4038, 2071, 4434, 4433, 4037, 3243, 
	3237,  682, 3236, 4579, 2064,  679, 2061, 3230, 3229,  676, 
	4035, 2060, 4034, 4031, 2057, 4431, 4430, 4030, 3232, 3226, 
	 673, 3225, 4578, 2050,  670, 2047, 3219, 3218,  667, 4028, 
	2046, 4027, 4024, 2043, 4428, 4427, 4023, 3221, 3215,  664, 
	3214, 4577, 2036,  661, 2033, 3208, 3207,  658, 4021, 2032, 
	4020, 4017, 2029, 4425, 4424, 4016, 3210, 3204,  655, 3203, 
	4576, 2022,  652, 2019, 3197, 3196,  649, 4014, 2018, 4013, 
	4010, 2015, 4422, 4421, 4009, 3199, 3193,  646, 3192, 4575, 
	2008,  643, 2005, 3186, 3185,  640, 4007, 2004, 4006, 4003, 
	2001, 4419, 4418, 4002, 3188, 3182,  637, 3181, 4574, 1994, 
	 634, 1991, 3175, 3174,  631, 4000, 1990, 3999, 3996, 1987, 
	4416, 4415, 3995, 3177, 3171,  628, 3170, 4573, 1980,  625, 
	1977, 3164, 3163,  622, 3993, 1976, 3992, 3989, 1973, 4413, 
	4412, 3988, 3166, 3160,  619, 3159, 4572, 1966,  616, 1963, 
	3153, 3152,  613, 3986, 1962, 3985, 3982, 1959, 4410, 4409, 
	3981, 3155, 3149,  610, 3148, 4571, 1952,  607, 1949, 3142, 
	3141,  604, 3979, 1948, 3978, 3975, 1945, 4407, 4406, 3974, 
	3144, 3138,  601, 3137, 4570, 1938,  598, 1935, 3131, 3130, 
	 595, 3972, 1934, 3971, 3968, 1931, 4404, 4403, 3967, 3133, 
	3127,  592, 3126, 4569, 1924,  589, 1921, 3120, 3119,  586, 
	3965, 1920, 3964, 3961, 1917, 4401, 4400, 3960, 3122, 3116, 
	 583, 3115, 4568, 1910,  580, 1907, 3109, 3108,  577, 3958, 
	1906, 3957, 3954, 1903, 4398, 4397, 3953, 3111, 3105,  574, 
	3104, 4567, 1896,  571, 1893, 3098, 3097,  568, 3951, 1892, 
	3950, 3947, 1889, 4395, 4394, 3946, 3100, 3094,  565, 3093, 
	4566, 1882,  562, 1879, 3087, 3086,  559, 3944, 1878, 3943, 
	3940, 1875, 4392, 4391, 3939, 3089, 3083,  556, 3082, 4565, 
	1868,  553, 1865, 3076, 3075,  550, 3937, 1864, 3936, 3933, 
	1861, 4389, 4388, 3932, 3078, 3072,  547, 3071, 4564, 1854, 
	 544, 1851, 3065, 3064,  541, 3930, 1850, 3929, 3926, 1847, 
	4386, 4385, 3925, 3067, 3061,  538, 3060, 4563, 1840,  535, 
	1837, 3054, 3053,  532, 3923, 1836, 3922, 3919, 1833, 4383, 
	4382, 3918, 3056, 3050,  529, 3049, 4562, 1826,  526, 1823, 
	3043, 3042,  523, 3916, 1822, 3915, 3912, 1819, 4380, 4379, 
	3911, 3045, 3039,  520, 3038, 4561, 1812,  517, 1809, 3032, 
	3031,  514, 3909, 1808, 3908, 3905, 1805, 4377, 4376, 3904, 
	3034, 3028,  511, 3027, 4560, 1798,  508, 1795, 3021, 3020, 
	 505, 3902, 1794, 3901, 3898, 1791, 4374, 4373, 3897, 3023, 
	3017,  502, 3016, 4559, 1784,  499, 1781, 3010, 3009,  496, 
	3895, 1780, 3894, 3891, 1777, 4371, 4370, 3890, 3012, 3006, 
	 493, 3005, 4558, 1770,  490, 1767, 2999, 2998,  487, 3888, 
	1766, 3887, 3884, 1763, 4368, 4367, 3883, 3001, 2995,  484, 
	2994, 4557, 1756,  481, 1753, 2988, 2987,  478, 3881, 1752, 
	3880, 3877, 1749, 4365, 4364, 3876, 2990, 2984,  475, 2983, 
	4556, 1742,  472, 1739, 2977, 2976,  469, 3874, 1738, 3873, 
	3870, 1735, 4362, 4361, 3869, 2979, 2973,  466, 2972, 4555, 
	1728,  463, 1725, 2966, 2965,  460, 3867, 1724, 3866, 3863, 
	1721, 4359, 4358, 3862, 2968, 2962,  457, 2961, 4554, 1714, 
	 454, 1711, 2955, 2954,  451, 3860, 1710, 3859, 3856, 1707, 
	4356, 4355, 3855, 2957, 2951,  448, 2950, 4553, 1700,  445, 
	1697, 2944, 2943,  442, 3853, 1696, 3852, 3849, 1693, 4353, 
	4352, 3848, 2946, 2940,  439, 2939, 4552, 1686,  436, 1683, 
	2933, 2932,  433, 3846, 1682, 3845, 3842, 1679, 4350, 4349, 
	3841, 2935, 2929,  430, 2928, 4551, 1672,  427, 1669, 2922, 
	2921,  424, 3839, 1668, 3838, 3835, 1665, 4347, 4346, 3834, 
	2924, 2918,  421, 2917, 4550, 1658,  418, 1655, 2911, 2910, 
	 415, 3832, 1654, 3831, 3828, 1651, 4344, 4343, 3827, 2913, 
	2907,  412, 2906, 4549, 1644,  409, 1641, 2900, 2899,  406, 
	3825, 1640, 3824, 3821, 1637, 4341, 4340, 3820, 2902, 2896, 
	 403, 2895, 4548, 1630,  400, 1627, 2889, 2888,  397, 3818, 
	1626, 3817, 3814, 1623, 4338, 4337, 3813, 2891, 2885,  394, 
	2884, 4547, 1616,  391, 1613, 2878, 2877,  388, 3811, 1612, 
	3810, 3807, 1609, 4335, 4334, 3806, 2880, 2874,  385, 2873, 
	4546, 1602,  382, 1599, 2867, 2866,  379, 3804, 1598, 3803, 
	3800, 1595, 4332, 4331, 3799, 2869, 2863,  376, 2862, 4545, 
	1588,  373, 1585, 2856, 2855,  370, 3797, 1584, 3796, 3793, 
	1581, 4329, 4328, 3792, 2858, 2852,  367, 2851, 4544, 1574, 
	 364, 1571, 2845, 2844,  361, 3790, 1570, 3789, 3786, 1567, 
	4326, 4325, 3785, 2847, 2841,  358, 2840, 4543, 1560,  355, 
	1557, 2834, 2833,  352, 3783, 1556, 3782, 3779, 1553, 4323, 
	4322, 3778, 2836, 2830,  349, 2829, 4542, 1546,  346, 1543, 
	2823, 2822,  343, 3776, 1542, 3775, 3772, 1539, 4320, 4319, 
	3771, 2825, 2819,  340, 2818, 4541, 1532,  337, 1529, 2812, 
	2811,  334, 3769, 1528, 3768, 3765, 1525, 4317, 4316, 3764, 
	2814, 2808,  331, 2807, 4540, 1518,  328, 1515, 2801, 2800, 
	 325, 3762, 1514, 3761, 3758, 1511, 4314, 4313, 3757, 2803, 
	2797,  322, 2796, 4539, 1504,  319, 1501, 2790, 2789,  316, 
	3755, 1500, 3754, 3751, 1497, 4311, 4310, 3750, 2792, 2786, 
	 313, 2785, 4538, 1490,  310, 1487, 2779, 2778,  307, 3748, 
	1486, 3747, 3744, 1483, 4308, 4307, 3743, 2781, 2775,  304, 
	2774, 4537, 1476,  301, 1473, 2768, 2767,  298, 3741, 1472, 
	3740, 3737, 1469, 4305, 4304, 3736, 2770, 2764,  295, 2763, 
	4536, 1462,  292, 1459, 2757, 2756,  289, 3734, 1458, 3733, 
	3730, 1455, 4302, 4301, 3729, 2759, 2753,  286, 2752, 4535, 
	1448,  283, 1445, 2746, 2745,  280, 3727, 1444, 3726, 3723, 
	1441, 4299, 4298, 3722, 2748, 2742,  277, 2741, 4534, 1434, 
	 274, 1431, 2735, 2734,  271, 3720, 1430, 3719, 3716, 1427, 
	4296, 4295, 3715, 2737, 2731,  268, 2730, 4533, 1420,  265, 
	1417, 2724, 2723,  262, 3713, 1416, 3712, 3709, 1413, 4293, 
	4292, 3708, 2726, 2720,  259, 2719, 4532, 1406,  256, 1403, 
	2713, 2712,  253, 3706, 1402, 3705, 3702, 1399, 4290, 4289, 
	3701, 2715, 2709,  250, 2708, 4531, 1392,  247, 1389, 2702, 
	2701,  244, 3699, 1388, 3698, 3695, 1385, 4287, 4286, 3694, 
	2704, 2698,  241, 2697, 4530, 1378,  238, 1375, 2691, 2690, 
	 235, 3692, 1374, 3691, 3688, 1371, 4284, 4283, 3687, 2693, 
	2687,  232, 2686, 4529, 1364,  229, 1361, 2680, 2679,  226, 
	3685, 1360, 3684, 3681, 1357, 4281, 4280, 3680, 2682, 2676, 
	 223, 2675, 4528, 1350,  220, 1347, 2669, 2668,  217, 3678, 
	1346, 3677, 3674, 1343, 4278, 4277, 3673, 2671, 2665,  214, 
	2664, 4527, 1336,  211, 1333, 2658, 2657,  208, 3671, 1332, 
	3670, 3667, 1329, 4275, 4274, 3666, 2660, 2654,  205, 2653, 
	4526, 1322,  202, 1319, 2647, 2646,  199, 3664, 1318, 3663, 
	3660, 1315, 4272, 4271, 3659, 2649, 2643,  196, 2642, 4525, 
	1308,  193, 1305, 2636, 2635,  190, 3657, 1304, 3656, 3653, 
	1301, 4269, 4268, 3652, 2638, 2632,  187, 2631, 4524, 1294, 
	 184, 1291, 2625, 2624,  181, 3650, 1290, 3649, 3646, 1287, 
	4266, 4265, 3645, 2627, 2621,  178, 2620, 4523, 1280,  175, 
	1277, 2614, 2613,  172, 3643, 1276, 3642, 3639, 1273, 4263, 
	4262, 3638, 2616, 2610,  169, 2609, 4522, 1266,  166, 1263, 
	2603, 2602,  163, 3636, 1262, 3635, 3632, 1259, 4260, 4259, 
	3631, 2605, 2599,  160, 2598, 4521, 1252,  157, 1249, 2592, 
	2591,  154, 3629, 1248, 3628, 3625, 1245, 4257, 4256, 3624, 
	2594, 2588,  151, 2587, 4520, 1238,  148, 1235, 2581, 2580, 
	 145, 3622, 1234, 3621, 3618, 1231, 4254, 4253, 3617, 2583, 
	2577,  142, 2576, 4519, 1224,  139, 1221, 2570, 2569,  136, 
	3615, 1220, 3614, 3611, 1217, 4251, 4250, 3610, 2572, 2566, 
	 133, 2565, 4518, 1210,  130, 1207, 2559, 2558,  127, 3608, 
	1206, 3607, 3604, 1203, 4248, 4247, 3603, 2561, 2555,  124, 
	2554, 4517, 1196,  121, 1193, 2548, 2547,  118, 3601, 1192, 
	3600, 3597, 1189, 4245, 4244, 3596, 2550, 2544,  115, 2543, 
	4516, 1182,  112, 1179, 2537, 2536,  109, 3594, 1178, 3593, 
	3590, 1175, 4242, 4241, 3589, 2539, 2533,  106, 2532, 4515, 
	1168,  103, 1165, 2526, 2525,  100, 3587, 1164, 3586, 3583, 
	1161, 4239, 4238, 3582, 2528, 2522,   97, 2521, 4514, 1154, 
	  94, 1151, 2515, 2514,   91, 3580, 1150, 3579, 3576, 1147, 
	4236, 4235, 3575, 2517, 2511,   88, 2510, 4513, 1140,   85, 
	1137, 2504, 2503,   82, 3573, 1136, 3572, 3569, 1133, 4233, 
	4232, 3568, 2506, 2500,   79, 2499, 4512, 1126,   76, 1123, 
	2493, 2492,   73, 3566, 1122, 3565, 3562, 1119, 4230, 4229, 
	3561, 2495, 2489,   70, 2488, 4511, 1112,   67, 1109, 2482, 
	2481,   64, 3559, 1108, 3558, 3555, 1105, 4227, 4226, 3554, 
	2484, 2478,   61, 2477, 4510, 1098,   58, 1095, 2471, 2470, 
	  55, 3552, 1094, 3551, 3548, 1091, 4224, 4223, 3547, 2473, 
	2467,   52, 2466, 4509, 1084,   49, 1081, 2460, 2459,   46, 
	3545, 1080, 3544, 3541, 1077, 4221, 4220, 3540, 2462, 2456, 
	  43, 2455, 4508, 1070,   40, 1067, 2449, 2448,   37, 3538, 
	1066, 3537, 3534, 1063, 4218, 4217, 3533, 2451, 2445,   34, 
	2444, 4507, 1056,   31, 1053, 2438, 2437,   28, 3531, 1052, 
	3530, 3527, 1049, 4215, 4214, 3526, 2440, 2434,   25, 2433, 
	4506, 1042,   22, 1039, 2427, 2426,   19, 3524, 1038, 3523, 
	3520, 1035, 4212, 4211, 3519, 2429, 2423,   16, 2422, 4505, 
	1028,   13, 1025, 2416, 2415,   10, 3517, 1024, 3516, 3513, 
	1021, 4209, 4208, 3512, 2418, 2412,    7, 2411, 4504, 1014, 
	   4, 1011, 2405, 2404,    1, 3510, 1010, 3509, 3506, 1007, 
	4206, 4205, 3505, 2407
};
/* yystoken names 1601 tokens, error included, before its null pointer. This count is one higher,
   which fits the end marker: it has the value 0, has no place in the array and is named by
   yytokname directly. */
int yyntoken = 1602;
/* Counts $accept, program, part, one hundred statement variables and nine more for each of the
   hundred groups: 3 + 100 + 900 = 1003. yylhsname uses it as the bound of yysvar. */
int yynvar = 1003;
/* States run from 0 to 4603. Of these, 2602 have a list in yyact and the other 2002 only reduce,
   by rules 3 to 2004. */
int yynstate = 4604;
/* Counts mapped rules, which are the 2603 grammar rules plus the three reserved numbers. yylhsname
   takes 3 off again to find where the placeholder numbers begin in yyrmap. */
int yynrule = 2606;
#endif

#line 21 "etc/yyparse.c"
/* ---- the parser proper: settings, state, stacks ---- */
#ifndef YYMAXDEPTH
#define YYMAXDEPTH 10000 /* most entries the stacks may grow to */
#endif
#ifndef YYINITDEPTH
/* The stacks start at this size and double when full, held at YYMAXDEPTH: with the values here
   they go 200, 400, 800, 1600, 3200, 6400 and then 10000 instead of 12800. A small parse needs a
   single allocation for each stack. */
#define YYINITDEPTH 200 /* entries allocated at the start of a parse */
#endif
/* Ends recovery early from an action, once the input is known to be back in step. Without it, an
   error that comes before three more tokens are shifted would pass without a message. */
#define yyerrok (yyerrflag = 0)
/* Throws the waiting token away, so the next step that needs one reads afresh. It suits an action
   that has skipped input by itself and knows the old lookahead no longer fits. */
#define yyclearin (yychar = -1)
/* Jumps to a label inside yyparse, so it works in rule actions and not in functions they call. The
   stacks are still released, because both exits pass through yyreturn. */
#define YYACCEPT goto yyaccept
/* Gives the parse up from an action with the result 1. No message is written and yynerrs stays as
   it is, so an action that wants a report has to call yyerror itself first. */
#define YYABORT goto yyabort
/* Lets an action declare an error of its own. By the time an action runs, the right side of its
   rule has been popped, so recovery starts from the state below it. Nothing is added to yynerrs. */
#define YYERROR goto yyrecover
/* True from an error until three tokens have been shifted or yyerrok was used. An action can test
   it to hold back further messages while the parser is finding its feet. */
#define YYRECOVERING() (yyerrflag != 0)

/* -1 means that no token has been read, while 0 means the end of the input has been read. The
   difference matters: yyread maps negative scanner results to 0, so the parser's own -1 can't come
   from the scanner. */
int yychar = -1;  /* the lookahead token, -1 when none is waiting */
/* Besides muting messages, the value 3 has a second use. An error met while it is still 3 means
   nothing was shifted since the last one, and recovery then drops a token instead of popping
   states again. */
int yyerrflag;    /* 3 after an error, counted down by each shifted token */
/* Reset at the start of a parse and kept afterwards, so a caller can read it once yyparse has
   returned. Running out of stack or memory doesn't count here. */
int yynerrs;      /* syntax errors reported in this parse */
/* yyparse leaves this flag alone, so it is set before the call and stays set over several parses. */
int yydebug;      /* with YYDEBUG, non-zero writes a trace to standard error */
/* Written by the scanner during yylex. The parser reads it when the token is shifted, which can be
   many reductions after it was read. */
YYSTYPE yylval;   /* the value of the token the scanner returned last */
/* An action leaves its result here, and the push that follows stores it on the value stack. A
   shift uses the same path by copying yylval into it first, so the push step has one source for
   both cases. */
YYSTYPE yyval;    /* the value of the phrase being reduced */

/* The action of a state on a token, from the packed tables: v < 0 shift to state ~v,
   v >= 0 reduce by mapped rule v. */
static int yyaction(int state, int token) {
    /* Looks for the token in three places, in this order: the shift list in yyact, the state's
       default in yydef, and the token-dependent defaults in yyex. The order matters, since a
       default would otherwise hide a shift. In state 601, else99 must be found in the list before
       the default rule 2008 can close the if statement. */
    int m, j, d;
    /* A state this high has a single action for any token, so the answer is arithmetic: state 4586
       gives 4586 - 2599 = 1987. It also guards the line below, as yypact has no entry for these
       states. */
    if (state >= YYNPACT) return state - YYDELTA;
    /* m splits the state's list, with tokens from m upwards and actions from m - 1 downwards.
       States may share one m, so a change to one list in yyact changes each state that points at
       it. */
    m = yypact[state];
    /* The tokens fall in value, so the scan stops as soon as an entry is smaller than the token.
       In the start state, 1845 passes 1856, 1849 and 1846 and matches at j = 3, which gives
       yyact[500 - 1 - 3] = yyact[496] = -4587, a shift to state 4586. The test for a negative
       entry comes first and stops the scan at the next list's actions. */
    for (j = 0; yyact[m + j] >= 0 && yyact[m + j] >= token; j++)
        if (yyact[m + j] == token) return yyact[m - 1 - j];
    /* These states have shifts and no default, and yydef has no entry for them. The start state is
       one: token 1844 passes 1845, stops at 1843 and ends here as an error. */
    if (state >= YYNDEF) return YYrERROR;
    /* Reached with a state below 701 whose list didn't name the token. The sign of the entry tells
       the two kinds of default apart. */
    d = yydef[state];
    /* A plain default applies to whatever token is waiting, even one that turns out to be wrong.
       The mistake then shows up in a later state, after some reductions but before the token is
       shifted. */
    if (d >= 0) return d;
    /* ~d turns the negative entry back into an index: yydef[201] is -805, so the pairs start at
       yyex[804] with 1844, 2005. The step of 2 keeps j on the token half of a pair, and the loop
       halts on a match or on the -1 that closes the run. */
    for (j = ~d; yyex[j] >= 0 && yyex[j] != token; j += 2) {
    }
    /* Serves both ways out of the loop. After a match it is that token's action, and at the
       closing -1 it is the action for everything else. No separate test is needed, as long as a
       run does end with a -1 pair. */
    return yyex[j + 1];
}

/* The state entered on the left side of mapped rule r from the uncovered state. */
static int yygoto(int r, int state) {
    /* r has to be a mapped rule number, and state the one on top after the right side was popped.
       For stmt0 the pivot is 7: from state 0, which stands after key99, the third entry matches
       and gives ~(-4592) = 4591, while from the start state the first entry is already smaller and
       the default applies. */
    int m = yypgo[r], j;
    /* Same backward layout as in yyaction, shifted by one because yygo[m] itself holds the
       default. The state numbers fall, so a smaller entry ends the search, and so does a negative
       one, which belongs to the next list. */
    for (j = 0; yygo[m + 1 + j] >= 0 && yygo[m + 1 + j] >= state; j++)
        if (yygo[m + 1 + j] == state) return ~yygo[m - 1 - j];
    /* A state that isn't listed takes the usual target. For part, pivot 2, state 100 is listed and
       goes to 2602, where program and part are joined. Any other state gets ~(-2604) = 2603, where
       the first part becomes a program. */
    return ~yygo[m];
}

/* Whether the state reduces without looking at the token (no shifts, a plain default). */
static int yynolook(int state) {
    /* Lets yyparse reduce before it asks the scanner for another token. That matters when input
       arrives slowly, or when the scanner depends on something an action sets. States from YYNPACT
       on have one reduction and no choice to make. */
    if (state >= YYNPACT) return 1;
    /* A non-negative entry at the pivot is a token, so the state has shifts and must see the next
       one. A state without a default must look as well, since the token decides between a shift
       and an error. The first half also needs the test above it, because yypact ends at YYNPACT. */
    if (yyact[yypact[state]] >= 0 || state >= YYNDEF) return 0;
    /* A negative default points into yyex, where the choice depends on the token again, so the
       answer is then no. */
    return yydef[state] >= 0;
}

#if YYDEBUG
/* The name of a token value for the trace: $end, a character, or a declared name. */
static const char *yytokname(int token) {
    /* The buffer is shared by all calls, so a returned name may be overwritten by the next call.
       One call per trace line is fine, but two in the same fprintf could print the same text
       twice. The longest text made here, the word token with an int, fits well within 32 bytes. */
    static char buffer[32];
    int i;
    /* The end marker has no entry in yystoken, whose first index stands for value 256, so it is
       named here. */
    if (token == 0) return "$end";
    /* From 256 on, the value minus 256 should be an index into yystoken, but the scanner may
       return any number. The index is therefore checked against the array's own end before it is
       used. */
    if (token >= 256) {
        /* Walks to the wanted index and breaks on the null pointer that ends the array, so nothing
           past it is read. For 1856 the walk covers indexes 0 to 1600 and finds them filled. For
           1857 it meets the null pointer at 1601. */
        for (i = 0; i <= token - 256; i++)
            if (!yystoken[i]) break;
        /* i has passed the wanted index only if the loop never hit the null pointer. A value
           without a name falls through to the number form at the end. */
        if (i > token - 256) return yystoken[token - 256];
    }
    /* Spelled out as an escape, because printing the raw character would break the trace line in
       two. */
    if (token == '\n') return "'\\n'";
    /* A tab gets the same treatment, as it would be hard to tell from spaces in the output. */
    if (token == '\t') return "'\\t'";
    /* Codes 33 to 126 are the visible ASCII characters and are shown in quotes. A space, 32, and
       anything else without a name appears as token and its number. */
    if (token > 32 && token < 127) sprintf(buffer, "'%c'", token);
    else sprintf(buffer, "token %d", token);
    /* Points into static storage, so it stays usable after the return, and the caller must not
       free it. */
    return buffer;
}
/* The left side of mapped rule m. The goto lists lie in the order of the variables, so the
   rank of the rule's goto index among those of the other rules names its variable (rule 0
   and the three placeholder rules belong to $accept). */
static const char *yylhsname(int m) {
    /* rank ends up as the number of different goto pivots below that of rule m. For mapped rule 5
       the pivot is 2, the one smaller pivot is 0, rank becomes 1, and yysvar[2] is part. The
       nested loops make it slow for 2606 rules, which is bearable because it runs for traced
       reductions only. */
    int i, j, rank = 0;
    /* Goes through the mapped rules, not the variables, because no table stores the variable of a
       rule directly. The pivot in yypgo is the only link between the two. */
    for (i = 0; i < yynrule; i++) {
        /* Skips the $accept rule, whose grammar number is 0, and the placeholders, whose numbers
           are 2603 and up. They hold pivot 0 as filler and belong to no other variable. Rules with
           the same pivot as m or a higher one don't lie before it and are left out too. */
        if (yyrmap[i] == 0 || yyrmap[i] >= yynrule - 3 || yypgo[i] >= yypgo[m]) continue;
        /* Looks for an earlier rule with the same pivot, using the same skip conditions, so that a
           variable with several rules is counted once. The one hundred rules for part, mapped 5 to
           104, add 1 to the rank and not 100. */
        for (j = 0; j < i; j++)
            if (yyrmap[j] != 0 && yyrmap[j] < yynrule - 3 && yypgo[j] == yypgo[i]) break;
        /* j reaches i only if no earlier rule had this pivot, which makes i the first rule of its
           variable. */
        if (j == i) rank++;
    }
    /* The added 1 steps over $accept at index 0. For rule 2006 there are 999 smaller pivots, which
       gives yysvar[1000], option99. The bound keeps a rank that is too high from reading past the
       names. */
    return rank + 1 < yynvar ? yysvar[rank + 1] : "?";
}
/* Takes the whole fprintf argument list in its own parentheses, as in YYTRACE((stderr, ...)), so
   it needs no variadic macro. The do and while wrapper makes it one statement, which keeps a
   following else attached to the right if. */
#define YYTRACE(args)                                                                        \
    do {                                                                                     \
        if (yydebug) fprintf args;                                                          \
    } while (0)
#else
/* Drops the arguments unread, so calls may name yysmap, yyrmap and the helpers, which exist only
   when YYDEBUG is on. The same reason forbids side effects inside a trace call: they would happen
   in one build and not in the other. */
#define YYTRACE(args) ((void)0)
#endif

/* Reads the next token: the one the two-token lookahead put aside, or a new one. */
#ifdef YYLR2
static int yysaved = -1;    /* token read ahead by the two-token lookahead, -1 when none */
/* The value has to be stored next to the token, because yylval is put back to the current
   lookahead's value after the extra read. */
static YYSTYPE yysavedlval; /* its value */
#endif
/* All reading goes through here, so the rest of the parser need not know whether a token comes
   from the scanner or was set aside. It doesn't touch yychar. The caller stores the result there,
   or in yysaved. */
static int yyread(void) {
    /* The result is 0 or more on both paths, which keeps -1 free to mean that no token is waiting. */
    int token;
#ifdef YYLR2
    /* A token set aside must be handed out before the scanner is called again, or the input would
       be parsed out of order. */
    if (yysaved >= 0) {
        token = yysaved;
        /* Restores the value that was read with this token, so yylval and the returned token match
           just as they do after a direct call to yylex. */
        yylval = yysavedlval;
        /* Empties the slot, so the token is delivered once and the next call goes to the scanner. */
        yysaved = -1;
        return token;
    }
#endif
    token = yylex();
    /* Some scanners return -1 at the end of the input. As 0 it matches the end entry in the
       tables, such as the pair 0, 0 of state 100, and it can't be mistaken for an empty lookahead. */
    return token < 0 ? 0 : token;
}

#ifdef YYLR2
/* Runs the tables on a copy of the state stack: the action, then the tokens t1 and t2.
   Succeeds when both tokens are shifted (or the input is accepted) without an error. */
static int yytrial(const int *stack, int depth, int action, int t1, int t2) {
    /* used counts the tokens shifted so far, 0 to 2, and becomes -1 on failure, so it also carries
       the result. top is an index while depth is a count, hence the minus 1. The 64 spare entries
       let most trials run without growing the copy. */
    int size = depth + 64, top = depth - 1, used = 0, steps = 0, token, r;
    /* The trial works on its own copy, because popping and pushing on the real stack would destroy
       states the parser still needs. Values are not copied, and no action runs, so a failed trial
       leaves no trace. */
    int *s = (int *)malloc(sizeof(int) * (size_t)size);
    /* Without memory the trial counts as failed. The caller then tries the next candidate and in
       the end falls back on the first one, so parsing goes on. */
    if (!s) return 0;
    /* Copies the entries in use and not the whole allocation. depth is at least 1 in the call from
       yyresolve, since the start state stays at the bottom while actions are looked up. */
    memcpy(s, stack, sizeof(int) * (size_t)depth);
    /* One round carries out one action and looks up the next. The first round uses the candidate
       passed in, and later rounds follow the tables just as yyparse would. */
    for (;;) {
        /* Accepting is a success only when the token still to be used is the end marker: t1 if
           nothing was shifted yet, otherwise t2. used then stays at 0 or 1, which the return line
           reads as success. */
        if (action == YYrACCEPT && (used == 0 ? t1 : t2) == 0) break;
        /* An accept with other input left is a failure, as is an error. The step limit stops a run
           of reductions that pop nothing and would go on without using a token. It is counted
           after the other two tests, so it covers nested cells as well as shifts and reductions. */
        if (action == YYrACCEPT || action == YYrERROR || ++steps > 10000) {
            /* -1 marks the failure. Leaving the loop instead of returning makes sure the copy is
               freed below. */
            used = -1;
            break;
        }
        /* Inside a trial no further token is known, so a second conflict can't be settled by
           looking ahead once more. Taking the first action listed for the cell keeps the trial
           simple and of limited length. */
        if (action == YYrLR2) { /* a nested cell: follow its first competing action */
            int i;
            /* Picks the token that is waiting at this moment of the trial, not the one that was
               waiting when the trial began. */
            token = used == 0 ? t1 : t2;
            /* yylr2 is a flat list of triples, state, token and action, closed by a negative
               state. The scan therefore moves by 3 and tests the state entry for the end. */
            for (i = 0; yylr2[i] >= 0; i += 3)
                if (yylr2[i] == s[top] && yylr2[i + 1] == token) break;
            /* A cell with no triple counts as an error, which the test at the top of the loop
               turns into a failed trial. */
            action = yylr2[i] >= 0 ? yylr2[i + 2] : YYrERROR;
            /* Goes back to the top with the replaced action, so it passes the same tests for
               accept, error and the step limit before it is carried out. */
            continue;
        }
        /* Checked before either kind of push, as a shift and a reduction by an empty rule both add
           one entry at top + 1. With size 65 and top 63 the sum is 65, so the copy grows to 130
           first. */
        if (top + 2 >= size) {
            /* size is doubled inside the call, so it already has its new value afterwards. The
               result goes to a separate pointer, because s must stay valid for free if the call
               fails. */
            int *bigger = (int *)realloc(s, sizeof(int) * (size_t)(size *= 2));
            if (!bigger) {
                /* Out of memory is treated like a candidate that doesn't fit. */
                used = -1;
                break;
            }
            s = bigger;
        }
        /* Negative actions are shifts, as in yyaction. No value is pushed, since the trial asks
           only whether the tokens fit. */
        if (action < 0) {
            /* ~action undoes the packing, so an action of -4587 puts state 4586 on the copy. */
            s[++top] = ~action;
            /* Two shifted tokens are all the trial can check, so it stops here as a success. After
               the first shift the loop goes on with t2. */
            if (++used == 2) break;
        } else {
            /* What is left is a rule number of 3 or more, because accept, error and the conflict
               mark were dealt with above. */
            r = action;
            /* Pops the right side. For an empty rule yyrlen is 0 and the state on top stays in
               place to supply the goto. */
            top -= yyrlen[r];
            /* An index below 0 would mean that more was popped than the stack held, and there
               would be no state left to take the goto from. */
            if (top < 0) {
                used = -1;
                break;
            }
            /* The goto is taken from the state uncovered by the pop, so top is raised after the
               call and not before it. */
            s[top + 1] = yygoto(r, s[top]);
            top++;
        }
        /* The token for the lookup changes from t1 to t2 once the first has been shifted.
           Reductions leave used alone and so keep the same token waiting. */
        action = yyaction(s[top], used == 0 ? t1 : t2);
    }
    free(s);
    /* 0, 1 and 2 are successes: the input was accepted before or after one token, or both tokens
       were shifted. Failed paths set -1. */
    return used >= 0;
}

/* The action for a cell with competing actions: the first of them, in table order (shift
   first), with which the token after the lookahead can be parsed too; else the first. */
static int yyresolve(const int *stack, int depth) {
    /* first remembers the triple of the first candidate for this cell, for the case that no trial
       succeeds. -1 means no triple has matched yet. */
    int i, first = -1, t2;
    /* yylval still holds the value of the token in yychar, which hasn't been shifted. Reading one
       token further overwrites it, so it is put aside and restored. */
    YYSTYPE keep = yylval;
    /* The token after the lookahead may be here already, from an earlier conflict that was settled
       with a reduction while yychar stayed the same. Reading again would lose it. */
    if (yysaved < 0) {
        /* The slot is empty at this point, so yyread goes straight to the scanner. The value is
           saved before yylval is restored, because the other order would store the wrong value
           with the token. */
        yysaved = yyread();
        yysavedlval = yylval;
        yylval = keep;
    }
    /* The token is used here and stays in the slot. It leaves when yyread delivers it as the next
       lookahead. */
    t2 = yysaved;
    /* Goes through the triples in table order. That order is the ranking of the candidates, so
       rearranging the table can change which parse is chosen. */
    for (i = 0; yylr2[i] >= 0; i += 3) {
        /* A triple counts only if it is for the state on top of the real stack and for the token
           in yychar. yychar must therefore hold a real token, and yyparse reads one before the
           call if needed. */
        if (yylr2[i] != stack[depth - 1] || yylr2[i + 1] != yychar) continue;
        /* The first match is kept even if its trial fails, so a cell that has candidates yields an
           action to go on with. */
        if (first < 0) first = i;
        /* Stops at the first candidate that lets both tokens through. Later ones are not tried,
           even if they would fit as well. */
        if (yytrial(stack, depth, yylr2[i + 2], yychar, t2)) {
            YYTRACE((stderr, "lookahead %s resolves the conflict\n", yytokname(t2)));
            return yylr2[i + 2];
        }
    }
    /* If no candidate fits, the input is likely wrong, and going on with the first one lets the
       error appear at the token that causes it. A cell without any triple gives the error action. */
    return first >= 0 ? yylr2[first + 2] : YYrERROR;
}
#endif

/* Parses the input; 0 when it was accepted, 1 on an unrecoverable error. */
int yyparse(void) {
    /* Starts as NULL so that realloc can make the first allocation, and so that free is harmless
       if the parse ends before one was made. The top entry is yys[yydepth - 1]. */
    int *yys = NULL;       /* state stack */
    /* yyv[i] belongs to the symbol that led into state yys[i]. Both stacks use the one counter
       yydepth, so they can't drift apart. */
    YYSTYPE *yyv = NULL;   /* value stack, parallel to the state stack */
    /* One size serves both stacks and is raised only after both have grown. If the second
       allocation fails, the first stack is simply larger than recorded. */
    int yysize = 0;        /* entries allocated */
    /* At least 1 from the first push until recovery empties the stack, which keeps the many uses
       of index yydepth - 1 in range. */
    int yydepth = 0;       /* entries in use */
    /* Starting with a push instead of filling the stack by hand means that the first entry goes
       through the same growth code as the rest. */
    int yystate = YYS0;    /* the state to push next */
    /* yym holds an action or a mapped rule, yylen the length of that rule, and yyresult the return
       value until the stacks are freed. */
    int yym, yylen, yyresult;
    /* Lets an action reach its right side by negative offsets: with three symbols they are
       yypvt[-2], yypvt[-1] and yypvt[0]. It is set anew for each reduction, because growing the
       stacks can move them. */
    YYSTYPE *yypvt;        /* top of the value stack while an action runs */

    /* A token left over from an earlier parse must not be used here, so the lookahead is emptied
       before the first push. */
    yychar = -1;
    /* Clears recovery left over from a parse that was given up. Otherwise the first error of this
       parse could pass without a message. */
    yyerrflag = 0;
    yynerrs = 0;
    /* This value is pushed with the start state. It can be read: an empty rule reduced at the very
       beginning takes the value on top as its default. memset is used because YYSTYPE may be a
       union or a struct that can't be assigned 0. */
    memset(&yyval, 0, sizeof yyval);

yypush: /* push yystate with yyval, growing the stacks up to YYMAXDEPTH */
    /* True on the first pass too, when both numbers are 0, so the first allocation needs no code
       of its own. The new entry needs index yydepth to be inside the allocation. */
    if (yydepth >= yysize) {
        /* Doubling keeps the number of moves small: reaching 10000 entries from 200 takes six
           steps after the first. */
        int newsize = yysize ? 2 * yysize : YYINITDEPTH;
        /* New pointers are received here first, because a failed realloc leaves the old block
           allocated and that block still has to be freed. */
        int *s;
        YYSTYPE *v;
        /* Tested before growing, so the limit counts entries: with 10000 the parser can hold that
           many states, and the next push fails. Deep nesting and long right-grouping chains, such
           as many operators in a row, are what reach it. */
        if (yysize >= YYMAXDEPTH) {
            yyerror("parser stack overflow");
            /* Skips recovery, since popping a few states would not change the reason for the
               failure. yynerrs is not raised for this. */
            goto yyabort;
        }
        /* Trims the last doubling, 12800 to 10000 with the default limits. It also covers a
           YYINITDEPTH that was set above YYMAXDEPTH. */
        if (newsize > YYMAXDEPTH) newsize = YYMAXDEPTH;
        /* Copies the old entries along when the block moves, so pointers into the stacks from
           before this line are no longer valid. */
        s = (int *)realloc(yys, sizeof(int) * (size_t)newsize);
        /* Stored at once, before the second allocation is tried. The old block is gone after a
           success, and yyabort must free the new one even if the value stack fails to grow. */
        if (s) yys = s;
        /* Skipped if the first allocation failed, so a single null test on v covers both cases. */
        v = s ? (YYSTYPE *)realloc(yyv, sizeof(YYSTYPE) * (size_t)newsize) : NULL;
        /* yyv still points to its old block here, which the exit frees. */
        if (!v) {
            yyerror("out of memory for the parser stacks");
            goto yyabort;
        }
        /* From this point both stacks have room for newsize entries, and the shared size may be
           raised. */
        yyv = v;
        yysize = newsize;
    }
    /* State and value are written at the same index before the count goes up. yyval comes from a
       shift, from a finished reduction or from the clearing at the start. */
    yys[yydepth] = yystate;
    yyv[yydepth] = yyval;
    yydepth++;
    /* Printed after the push, with the plain state number: the first line of a trace is state 0
       for table state 2601. */
    YYTRACE((stderr, "state %d\n", yysmap[yystate]));

yytry: /* the action of the state on top for the waiting token */
    /* Reloaded from the stack, because recovery can arrive here after dropping a token, when
       yystate may hold something else. */
    yystate = yys[yydepth - 1];
    /* Reads only when the state needs to see a token. After num99 the parser is in state 4586,
       which reduces without reading. State 2596, which follows, has shifts and causes the next
       read. */
    if (yychar < 0 && !yynolook(yystate)) {
        yychar = yyread();
        YYTRACE((stderr, "read %s\n", yytokname(yychar)));
    }
    /* When nothing was read, 0 is passed as filler. yynolook has then made sure that the state
       ignores the token, so the 0 isn't taken for the end of the input. */
    yym = yyaction(yystate, yychar < 0 ? 0 : yychar);
#ifdef YYLR2
    /* Must come before the other tests. The mark is 2, which is not negative and is neither accept
       nor error, so it would be treated as a rule to reduce by. */
    if (yym == YYrLR2) {
        /* The conflict table is searched by token, so a real one is needed even if the state could
           otherwise do without. */
        if (yychar < 0) yychar = yyread();
        /* The result replaces yym and is one of the ordinary actions, so the code below need not
           know that there was a conflict. */
        yym = yyresolve(yys, yydepth);
    }
#endif
    if (yym < 0) { /* shift */
        YYTRACE((stderr, "shift %s\n", yytokname(yychar)));
        /* yym is ~state, so -4587 becomes 4586. Storing it in yystate is enough, as the push takes
           it from there. */
        yystate = ~yym;
        /* Has to happen before another token is read, since the scanner writes the next value into
           the same yylval. */
        yyval = yylval;
        /* The token is used up. Nothing is read yet, so the next state can decide whether it needs
           a lookahead at all. */
        yychar = -1;
        /* Each token shifted after an error brings the count down, and after three the parser
           reports errors again. The error symbol itself is pushed by the recovery code without
           passing here, so it doesn't count. */
        if (yyerrflag > 0) yyerrflag--;
        goto yypush;
    }
    if (yym == YYrACCEPT) { /* only at the end of the input, even as a state's default */
        /* Acceptance depends on the input being finished, so the token must be known. It may not
           have been read if accept was the state's plain default. */
        if (yychar < 0) yychar = yyread();
        /* For the input num99 semi99 the parser ends in state 100 with 0 waiting, yyex[400] gives
           0 for accept, and this line finishes the parse. */
        if (yychar == 0) goto yyaccept;
        /* Accept with more input waiting is an ordinary syntax error. Setting yym lets the next
           test deal with it. */
        yym = YYrERROR;
    }
    /* After this line yym is a real rule, 3 or more, and can index yyrlen, yypgo and yyrmap with
       meaning. */
    if (yym == YYrERROR) goto yyerrlab;

    /* reduce by mapped rule yym: pop its right side, run its action, take the goto */
    yylen = yyrlen[yym];
    /* Uses the rule number of the grammar and the name of its left side, so a trace can be read
       next to the grammar and not the packed tables. */
    YYTRACE((stderr, "reduce by rule %d (%s)\n", yyrmap[yym], yylhsname(yym)));
    /* Taken before the pop, so it points at the last symbol of the right side. The entries stay in
       memory after yydepth is lowered, and nothing overwrites them before the next push. */
    yypvt = &yyv[yydepth - 1];
    /* The default result is the value of the first symbol: with length 3, yypvt[1 - 3] is
       yypvt[-2]. An empty rule has no symbol of its own and takes the value on top of the stack,
       which exists because the start state was pushed with one. */
    yyval = yylen ? yypvt[1 - yylen] : *yypvt;
    /* Lowered before the action runs, so an action that uses YYERROR leaves with its right side
       already gone. The count stays at 1 or more, because the start state is not part of any right
       side. */
    yydepth -= yylen;
    /* Rule actions are chosen by mapped rule number. The switch has no cases here, so yyval keeps
       the default set above, and the value of a phrase is that of its first symbol. */
    switch (yym) {

#line 279 "etc/yyparse.c"
    }
    /* The state on top is now the one from before the phrase began. For num99 in the start state,
       rule 1987 pops one entry, expr99 is looked up from 2601, no listed state matches, and the
       default target 2596 is pushed. */
    yystate = yygoto(yym, yys[yydepth - 1]);
    /* The waiting token is left as it is, so several reductions can follow each other on the same
       lookahead. */
    goto yypush;

yyerrlab: /* a syntax error found by the tables */
    /* While the counter is above 0 the parser is still recovering, and the new error is taken for
       a result of the old one. It is neither reported nor counted. */
    if (yyerrflag == 0) {
        /* The text is the same for any syntax error. yychar still holds the token that didn't fit,
           so yyerror can look at it to say more. yynerrs is raised afterwards and doesn't include
           this error yet while the message is written. */
        yyerror("syntax error");
        yynerrs++;
    }
    /* Same target as the next line. The jump keeps the path plain to see and marks the second
       label as an entry of its own. */
    goto yyrecover;
yyrecover: /* also the target of YYERROR, which writes no message */
    /* With the counter still at 3, the token that caused the error fails again in the state
       reached by recovery. Popping once more would throw away good context, so the input moves on
       instead. */
    if (yyerrflag == 3) { /* nothing shifted since the last error: drop the token */
        /* An action can get here with no token waiting. Reading one gives this round something to
           drop, so the loop through recovery can't repeat without using input. */
        if (yychar < 0) yychar = yyread(); /* after YYERROR: so each round moves on */
        /* The end of the input can't be dropped, since nothing follows it. Giving up here also
           ends a recovery that would otherwise run on at the end. */
        if (yychar == 0) goto yyabort;
        YYTRACE((stderr, "discard %s\n", yytokname(yychar)));
        /* Empties the lookahead, so the next try reads the following token. */
        yychar = -1;
        /* The stack hasn't changed, so the same state is tried again with a new token. Going to
           yypush would add an entry. */
        goto yytry;
    }
    /* Set before the popping starts, so it is in force when the error symbol is pushed. Errors
       stay silent until three tokens have been shifted. */
    yyerrflag = 3;
    /* Looks for the nearest enclosing rule that has a place for an error. The waiting token is
       kept, as it may be the one that follows the error in that rule. */
    while (yydepth > 0) { /* pop to a state that shifts the error token */
        /* 256 is the error token. States that only reduce can't shift it, so they get 0, which
           reads as no shift. A default reduction is 0 or more as well and is passed over. The
           smallest token in yyact here is 257, so no state shifts 256, the stack is emptied after
           the first error, and the result is 1. */
        yym = yys[yydepth - 1] < YYNPACT ? yyaction(yys[yydepth - 1], 256) : 0;
        if (yym < 0) {
            /* Printed before yystate changes, with the number of the state that was found to
               accept the error symbol. */
            YYTRACE((stderr, "shift error in state %d\n", yysmap[yys[yydepth - 1]]));
            /* The error symbol goes onto the stack like a shifted token, but yychar is left alone
               and the counter is not lowered. */
            yystate = ~yym;
            goto yypush;
        }
        YYTRACE((stderr, "error recovery pops state %d\n", yysmap[yys[yydepth - 1]]));
        /* Drops the state together with its value. Values that own memory are not released here,
           so such memory has to be managed outside the stacks. */
        yydepth--;
    }
    /* The stack is empty, so no rule can take the error. yyerror was already called unless the
       error came from YYERROR or from a recovery still under way. */
    goto yyabort;

yyaccept:
    /* Success is recorded even if errors were met and recovered from on the way, so a caller that
       wants faultless input has to check yynerrs too. */
    yyresult = 0;
    /* Jumps over the failure result to the cleanup, which both outcomes share. */
    goto yyreturn;
yyabort:
    /* Reached from a full stack, failed memory, an action's YYABORT, and a recovery that ran out
       of states or input. */
    yyresult = 1;
yyreturn:
#ifdef YYLR2
    /* A token read ahead belongs to this input. Left in the slot, it would be delivered as the
       first token of the next parse. */
    yysaved = -1;
#endif
    /* The stacks live for one call, so a later parse starts with fresh ones. Both pointers are
       either NULL or the latest block, because each was updated as soon as its realloc succeeded. */
    free(yys);
    free(yyv);
    /* yyval is global and is not cleared here, but what remains in it is just the last value
       handled. A caller that needs the parsed result should have an action store it. */
    return yyresult;
}

