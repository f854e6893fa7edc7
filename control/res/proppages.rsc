// The twelve property pages of the print control: one row per bound control.
#include "../include/ctrlres.h"

strings {
    25 "Qivctrl V5.0L20 Property Page"
    100 "全般"
    104 "電子保存"
    105 "FAX"
    101 "詳細"
    102 "DB連携"
    108 "E-mail"
    109 "ファイル"
    106 "Lotus Notes"
    107 "Crewlane"
    103 "印刷"
    110 "属性"
}

dialog 100 rect = (0, 0, 500, 268) caption = "全般" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "印刷プリンタ名(&N):" rect = (8, 10, 110, 8)
    edit 317 rect = (120, 8, 120, 12)
    static IDC_STATIC "印刷部数(&C):" rect = (8, 24, 110, 8)
    edit 309 rect = (120, 22, 120, 12) style = ES_NUMBER
    check 202 "部数単位で印刷(&T)" rect = (8, 38, 230, 10)
    static IDC_STATIC "ページ指定(&S):" rect = (8, 52, 110, 8)
    edit 307 rect = (120, 50, 120, 12) style = ES_NUMBER
    static IDC_STATIC "～" rect = (8, 66, 110, 8)
    edit 308 rect = (120, 64, 120, 12) style = ES_NUMBER
    static IDC_STATIC "データファイル名(&F):" rect = (8, 80, 110, 8)
    edit 305 rect = (120, 78, 100, 12)
    button 306 "..." rect = (222, 78, 18, 12)
    static IDC_STATIC "帳票名(&B):" rect = (8, 94, 110, 8)
    edit 301 rect = (120, 92, 100, 12)
    button 303 "..." rect = (222, 92, 18, 12)
    static IDC_STATIC "タイトル(&O):" rect = (8, 108, 110, 8)
    edit 1001 rect = (120, 106, 120, 12)
    check 220 "出力方法を指定する(&W)" rect = (8, 122, 230, 10)
    check 221 "印刷(&P)" rect = (8, 136, 230, 10)
    check 222 "電子保存(&L)" rect = (8, 150, 230, 10)
    check 223 "FAX(&D)" rect = (8, 164, 230, 10)
    check 224 "Lotus Notes(&G)" rect = (8, 178, 230, 10)
    check 228 "Crewlane(&J)" rect = (8, 192, 230, 10)
    check 225 "ファイル(&K)" rect = (8, 206, 230, 10)
    check 226 "E-mail(&M)" rect = (8, 220, 230, 10)
    check 227 "アプリケーション(&Q)" rect = (8, 234, 230, 10)
    static IDC_STATIC "出力開始時の動作モード(&Y):" rect = (8, 248, 110, 8)
    combo 219 rect = (120, 246, 120, 120) items = ("定義時の設定にしたがう", "出力する", "クライアント側で保留する", "サーバ側で保留する")
    static IDC_STATIC "保留解除日時(&R):" rect = (252, 10, 116, 8)
    edit 1014 rect = (370, 8, 120, 12)
    check 201 "完了待ち合わせ(&E)" rect = (258, 24, 230, 10)
    radio 211 "異常発生時には即時復帰する（&1）" rect = (266, 38, 200, 10) group = 1 tabstop = 1
    radio 212 "印刷完了まで復帰しない（&2）" rect = (266, 50, 200, 10)
    static IDC_STATIC "メッセージ通知先（&I）:" rect = (252, 62, 116, 8)
    edit 210 rect = (370, 60, 120, 12)
    static IDC_STATIC "メディアデータ格納ディレクトリ(&V):" rect = (252, 76, 116, 8)
    edit 1007 rect = (370, 74, 120, 12)
    static IDC_STATIC "SET文の置換文字列(&U):" rect = (252, 90, 116, 8)
    edit 1013 rect = (370, 88, 120, 12)
}

dialog 482 rect = (0, 0, 500, 268) caption = "電子保存" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "電子保存装置名(&L):" rect = (8, 10, 110, 8)
    edit 398 rect = (120, 8, 120, 12)
    static IDC_STATIC "作成日(&G):" rect = (8, 24, 110, 8)
    edit 399 rect = (120, 22, 120, 12) style = ES_NUMBER
    static IDC_STATIC "作成時間(&T):" rect = (8, 38, 110, 8)
    edit 397 rect = (120, 36, 120, 12) style = ES_NUMBER
    static IDC_STATIC "作成者(&U):" rect = (8, 52, 110, 8)
    edit 391 rect = (120, 50, 120, 12)
    static IDC_STATIC "保管フォルダパス(&H):" rect = (8, 66, 110, 8)
    edit 389 rect = (120, 64, 120, 12)
    static IDC_STATIC "備考1(&1):" rect = (8, 80, 110, 8)
    edit 390 rect = (120, 78, 120, 12)
    static IDC_STATIC "備考2(&2):" rect = (8, 94, 110, 8)
    edit 395 rect = (120, 92, 120, 12)
    static IDC_STATIC "備考3(&3):" rect = (8, 108, 110, 8)
    edit 393 rect = (120, 106, 120, 12)
    static IDC_STATIC "備考4(&4):" rect = (8, 122, 110, 8)
    edit 394 rect = (120, 120, 120, 12)
    static IDC_STATIC "抜き出し検索(&F):" rect = (8, 136, 110, 8)
    combo 370 rect = (120, 134, 120, 120) items = ("定義時の設定にしたがう", "有効にしない", "有効にする", "保管フォルダの設定にしたがう")
    static IDC_STATIC "メール送信" rect = (6, 150, 200, 8)
    static IDC_STATIC "送信指定(&O):" rect = (8, 162, 110, 8)
    combo 369 rect = (120, 160, 120, 120) items = ("定義時の設定にしたがう", "送信しない", "帳票エントリファイルを送信する", "帳票ファイルを送信する", "リスト管理サーバの設定にしたがう")
    static IDC_STATIC "宛先(&M):" rect = (8, 178, 110, 8)
    edit 400 rect = (120, 176, 120, 12)
    check 368 "有効期限(&D):" rect = (8, 192, 230, 10)
    static IDC_STATIC "日間" rect = (8, 206, 110, 8)
    edit 371 rect = (120, 204, 120, 12) style = ES_NUMBER
    static IDC_STATIC "有効期限経過後の自動削除(&E):" rect = (8, 220, 110, 8)
    combo 372 rect = (120, 218, 120, 120) items = ("定義時の設定にしたがう", "削除対象としない", "削除対象とする")
    static IDC_STATIC "FAX属性" rect = (6, 234, 200, 8)
    static IDC_STATIC "用件(&B):" rect = (8, 246, 110, 8)
    edit 411 rect = (120, 244, 120, 12)
    static IDC_STATIC "コメント(&C):" rect = (258, 10, 110, 8)
    edit 412 rect = (370, 8, 120, 12)
    static IDC_STATIC "送信者情報(&S):" rect = (258, 24, 110, 8)
    edit 392 rect = (370, 22, 120, 12)
    static IDC_STATIC "受信者情報ファイル名(&V):" rect = (258, 38, 110, 8)
    edit 413 rect = (370, 36, 120, 12)
    static IDC_STATIC "受信者情報(&R):" rect = (258, 52, 110, 8)
    edit 366 rect = (370, 50, 120, 12)
}

dialog 480 rect = (0, 0, 250, 248) caption = "全般" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "帳票名指定" rect = (6, 10, 200, 8)
    radio 297 "以下の帳票を出力する(&L)" rect = (16, 22, 200, 10) group = 1 tabstop = 1
    radio 298 "マルチフォーム出力する(&M)" rect = (16, 34, 200, 10)
    static IDC_STATIC "帳票名(&B):" rect = (8, 46, 116, 8)
    edit 299 rect = (126, 44, 94, 12)
    button 348 "..." rect = (222, 44, 18, 12)
    static IDC_STATIC "帳票名データ区切り文字(&T):" rect = (8, 60, 116, 8)
    combo 300 rect = (126, 58, 114, 120) items = ("任意の１バイト文字", "SPACE", "TAB", "固定長（区切り文字なし）", "固定長（区切り文字あり)")
    edit 301 rect = (120, 74, 20, 12)
    static IDC_STATIC "帳票名データフィールド長(&H):" rect = (8, 90, 116, 8)
    edit 302 rect = (126, 88, 114, 12) style = ES_NUMBER
    static IDC_STATIC "帳票格納ディレクトリ(&Z):" rect = (8, 104, 116, 8)
    edit 311 rect = (126, 102, 94, 12)
    button 236 "..." rect = (222, 102, 18, 12)
    static IDC_STATIC "メディアデータ格納ディレクトリ(&V):" rect = (8, 118, 116, 8)
    edit 305 rect = (126, 116, 94, 12)
    button 347 "..." rect = (222, 116, 18, 12)
    static IDC_STATIC "データファイル名(&F):" rect = (8, 132, 116, 8)
    edit 304 rect = (126, 130, 94, 12)
    button 346 "..." rect = (222, 130, 18, 12)
    static IDC_STATIC "SET演算子の置換文字列(&U):" rect = (8, 146, 116, 8)
    edit 308 rect = (126, 144, 114, 12)
    static IDC_STATIC "ページ指定(&S):" rect = (8, 160, 116, 8)
    edit 309 rect = (126, 158, 114, 12) style = ES_NUMBER
    static IDC_STATIC "～" rect = (8, 174, 116, 8)
    edit 310 rect = (126, 172, 114, 12) style = ES_NUMBER
    static IDC_STATIC "タイトル(&O):" rect = (8, 188, 116, 8)
    edit 306 rect = (126, 186, 114, 12)
    static IDC_STATIC "コメント(&C):" rect = (8, 202, 116, 8)
    edit 307 rect = (126, 200, 114, 12)
    static IDC_STATIC "出力用紙サイズ(&J):" rect = (8, 216, 116, 8)
    combo 256 rect = (126, 214, 114, 120) items = ("定義時の設定にしたがう", "A3", "A4", "A5", "A6", "B4", "B5", "はがき", "Letter", "Legal")
    static IDC_STATIC "※出力用紙サイズに合わせて拡大／縮小します。" rect = (8, 230, 230, 8)
}

dialog 483 rect = (0, 0, 250, 100) caption = "FAX" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "FAX装置名(&I):" rect = (8, 10, 110, 8)
    edit 414 rect = (120, 8, 120, 12)
    static IDC_STATIC "用件(&B):" rect = (8, 24, 110, 8)
    edit 421 rect = (120, 22, 120, 12)
    static IDC_STATIC "コメント(&C):" rect = (8, 38, 110, 8)
    edit 419 rect = (120, 36, 120, 12)
    static IDC_STATIC "送信者情報(&S):" rect = (8, 52, 110, 8)
    edit 423 rect = (120, 50, 120, 12)
    static IDC_STATIC "受信者情報ファイル名(&K):" rect = (8, 66, 110, 8)
    edit 415 rect = (120, 64, 120, 12)
    static IDC_STATIC "受信者情報(&R):" rect = (8, 80, 110, 8)
    edit 425 rect = (120, 78, 120, 12)
}

dialog 203 rect = (0, 0, 500, 268) caption = "詳細" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "電子保存情報" rect = (6, 10, 200, 8)
    static IDC_STATIC "電子保存装置名(&L):" rect = (8, 22, 110, 8)
    edit 214 rect = (120, 20, 120, 12)
    static IDC_STATIC "電子保存時の作成日(&G):" rect = (8, 36, 110, 8)
    edit 1002 rect = (120, 34, 120, 12)
    static IDC_STATIC "FAX受信者情報ファイル名(&V):" rect = (8, 50, 110, 8)
    edit 230 rect = (120, 48, 120, 12)
    static IDC_STATIC "メール送信先(&M):" rect = (8, 64, 110, 8)
    edit 231 rect = (120, 62, 120, 12)
    static IDC_STATIC "保管フォルダ名(&H):" rect = (8, 78, 110, 8)
    edit 232 rect = (120, 76, 120, 12)
    static IDC_STATIC "FAX情報" rect = (6, 92, 200, 8)
    static IDC_STATIC "FAX装置名(&I):" rect = (8, 104, 110, 8)
    edit 215 rect = (120, 102, 120, 12)
    static IDC_STATIC "FAX受信者情報ファイル名(&K):" rect = (8, 118, 110, 8)
    edit 216 rect = (120, 116, 120, 12)
    static IDC_STATIC "Lotus Notes情報" rect = (6, 132, 200, 8)
    static IDC_STATIC "サーバ名(&Z):" rect = (8, 144, 110, 8)
    edit 203 rect = (120, 142, 120, 12)
    static IDC_STATIC "ポート番号(&X):" rect = (8, 158, 110, 8)
    edit 204 rect = (120, 156, 120, 12) style = ES_NUMBER
    static IDC_STATIC "ユーザ名(&C):" rect = (8, 172, 110, 8)
    edit 205 rect = (120, 170, 120, 12)
    static IDC_STATIC "Crewlane情報" rect = (6, 186, 200, 8)
    static IDC_STATIC "サーバ名(&Y):" rect = (8, 198, 110, 8)
    edit 206 rect = (120, 196, 120, 12)
    static IDC_STATIC "ポート番号(&Q):" rect = (8, 212, 110, 8)
    edit 207 rect = (120, 210, 120, 12) style = ES_NUMBER
    static IDC_STATIC "ユーザ名(&D):" rect = (8, 226, 110, 8)
    edit 208 rect = (120, 224, 120, 12)
    static IDC_STATIC "パスワード(&F):" rect = (8, 240, 110, 8)
    edit 209 rect = (120, 238, 120, 12) style = ES_PASSWORD
    static IDC_STATIC "E-mail情報" rect = (248, 10, 200, 8)
    static IDC_STATIC "E-mail送信先情報ファイル名(&E):" rect = (250, 22, 132, 8)
    edit 217 rect = (384, 20, 106, 12)
    static IDC_STATIC "ファイル情報" rect = (248, 36, 200, 8)
    static IDC_STATIC "格納先フォルダ名またはファイル名(&O):" rect = (250, 48, 132, 8)
    edit 233 rect = (384, 46, 106, 12)
}

dialog 204 rect = (0, 0, 250, 124) caption = "DB連携" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "DB接続情報" rect = (6, 10, 200, 8)
    static IDC_STATIC "DBタイプ(&Y):" rect = (8, 22, 110, 8)
    combo 1004 rect = (120, 20, 120, 120) items = ("定義時の設定にしたがう", "データファイル")
    static IDC_STATIC "接続先名(&B):" rect = (8, 38, 110, 8)
    edit 1006 rect = (120, 36, 120, 12)
    static IDC_STATIC "ユーザ名(&U):" rect = (8, 52, 110, 8)
    edit 1008 rect = (120, 50, 120, 12)
    static IDC_STATIC "パスワード(&W):" rect = (8, 66, 110, 8)
    edit 1010 rect = (120, 64, 120, 12) style = ES_PASSWORD
    static IDC_STATIC "タイムアウト時間(&O):" rect = (8, 80, 110, 8)
    edit 1012 rect = (120, 78, 120, 12) style = ES_NUMBER
    static IDC_STATIC "SELECT文" rect = (6, 94, 200, 8)
    static IDC_STATIC "置換文字列(&S):" rect = (8, 106, 110, 8)
    edit 1003 rect = (120, 104, 120, 12)
}

dialog 486 rect = (0, 0, 250, 48) caption = "E-mail" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "送信先情報ファイル名(&E):" rect = (8, 10, 110, 8)
    edit 452 rect = (120, 8, 120, 12)
    static IDC_STATIC "送信先(&S):" rect = (8, 24, 110, 8)
    edit 446 rect = (120, 22, 120, 12)
}

dialog 487 rect = (0, 0, 250, 212) caption = "ファイル" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "格納先フォルダ名/ファイル名(&O):" rect = (8, 10, 116, 8)
    edit 463 rect = (126, 8, 114, 12)
    static IDC_STATIC "文書情報" rect = (6, 24, 200, 8)
    static IDC_STATIC "サブタイトル(&S):" rect = (8, 36, 116, 8)
    edit 455 rect = (126, 34, 114, 12)
    static IDC_STATIC "作成者(&U):" rect = (8, 50, 116, 8)
    edit 456 rect = (126, 48, 114, 12)
    static IDC_STATIC "PDFファイルを開くパスワード(&F):" rect = (8, 64, 116, 8)
    edit 459 rect = (126, 62, 114, 12) style = ES_PASSWORD
    static IDC_STATIC "PDFファイルセキュリティ変更パスワード(&R):" rect = (8, 76, 116, 20)
    edit 454 rect = (126, 78, 114, 12) style = ES_PASSWORD
    static IDC_STATIC "PDFファイルのセキュリティ" rect = (6, 100, 200, 8)
    static IDC_STATIC "印刷許可指定(&P):" rect = (8, 114, 116, 8)
    combo 462 rect = (126, 112, 114, 120) items = ("定義時の設定にしたがう", "許可しない", "許可する")
    static IDC_STATIC "変更許可指定(&C):" rect = (8, 130, 116, 8)
    combo 464 rect = (126, 128, 114, 120) items = ("定義時の設定にしたがう", "許可しない", "許可する")
    static IDC_STATIC "テキストとグラフィックスの選択許可指定(&T):" rect = (8, 144, 116, 20)
    combo 465 rect = (126, 146, 114, 120) items = ("定義時の設定にしたがう", "許可しない", "許可する")
    static IDC_STATIC "注釈とフォームフィールドの追加と変更許可指定(&N):" rect = (8, 166, 116, 20)
    combo 254 rect = (126, 168, 114, 120) items = ("定義時の設定にしたがう", "許可しない", "許可する")
    static IDC_STATIC "PDFファイルの\n文字埋め込み指定(&I):" rect = (8, 188, 116, 20)
    combo 244 rect = (126, 190, 114, 120) items = ("ユーザ定義文字/WKC拡張文字を埋め込む", "ユーザ定義文字/WKC拡張文字を埋め込まない")
}

dialog 484 rect = (0, 0, 250, 70) caption = "Lotus Notes" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "接続情報" rect = (6, 10, 200, 8)
    static IDC_STATIC "サーバ名(&Z):" rect = (8, 22, 110, 8)
    edit 430 rect = (120, 20, 120, 12)
    static IDC_STATIC "ポート番号(&X):" rect = (8, 36, 110, 8)
    edit 431 rect = (120, 34, 120, 12) style = ES_NUMBER
    static IDC_STATIC "ユーザ名(&C):" rect = (8, 50, 110, 8)
    edit 432 rect = (120, 48, 120, 12)
}

dialog 485 rect = (0, 0, 250, 84) caption = "Crewlane" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "接続情報" rect = (6, 10, 200, 8)
    static IDC_STATIC "サーバ名(&Y):" rect = (8, 22, 110, 8)
    edit 437 rect = (120, 20, 120, 12)
    static IDC_STATIC "ポート番号(&Q):" rect = (8, 36, 110, 8)
    edit 438 rect = (120, 34, 120, 12) style = ES_NUMBER
    static IDC_STATIC "ユーザ名(&D):" rect = (8, 50, 110, 8)
    edit 439 rect = (120, 48, 120, 12)
    static IDC_STATIC "パスワード(&F):" rect = (8, 64, 110, 8)
    edit 440 rect = (120, 62, 120, 12) style = ES_PASSWORD
}

dialog 481 rect = (0, 0, 250, 156) caption = "印刷" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "印刷プリンタ名(&N):" rect = (8, 10, 110, 8)
    edit 349 rect = (120, 8, 120, 12)
    static IDC_STATIC "給紙方法(&S):" rect = (8, 24, 110, 8)
    combo 352 rect = (120, 22, 120, 120) items = ("定義時の設定にしたがう", "カットシートフィーダ", "ホッパ１", "ホッパ２", "ホッパ３", "ホッパ４", "手差し", "指定なし", "自動")
    static IDC_STATIC "給紙口名(&U):" rect = (8, 40, 110, 8)
    edit 358 rect = (120, 38, 120, 12)
    static IDC_STATIC "給紙方法/給紙口名切替え(&D):" rect = (8, 54, 110, 8)
    edit 263 rect = (120, 52, 120, 12)
    static IDC_STATIC "印刷部数(&C):" rect = (8, 68, 110, 8)
    edit 350 rect = (120, 66, 120, 12) style = ES_NUMBER
    check 351 "部数単位で印刷(&T)" rect = (8, 82, 230, 10)
    static IDC_STATIC "印刷面指定(&R):" rect = (8, 96, 110, 8)
    combo 258 rect = (120, 94, 120, 120) items = ("定義時の設定にしたがう", "片面", "両面")
    check 259 "マルチフォーム出力時に新しい用紙に印刷する。(&M)" rect = (8, 110, 230, 10)
    static IDC_STATIC "印刷面の切替え(&F):" rect = (8, 124, 110, 8)
    edit 265 rect = (120, 122, 120, 12)
    static IDC_STATIC "区切りページ(&B):" rect = (8, 138, 110, 8)
    combo 267 rect = (120, 136, 120, 120) items = ("定義時の設定にしたがう", "区切りページを出力しない")
}

dialog 230 rect = (0, 0, 250, 110) caption = "属性" style = WS_CHILD | DS_CONTROL font = (9, "ＭＳ Ｐゴシック") {
    static IDC_STATIC "出力開始時の動作モード(&Y):" rect = (8, 10, 110, 8)
    combo 321 rect = (120, 8, 120, 120) items = ("定義時の設定にしたがう", "出力する", "クライアント側で保留する", "サーバ側で保留する")
    static IDC_STATIC "保留解除日時(&R):" rect = (8, 26, 110, 8)
    edit 322 rect = (120, 24, 120, 12) style = ES_NUMBER
    static IDC_STATIC "優先順位（&J):" rect = (8, 40, 110, 8)
    edit 249 rect = (120, 38, 40, 12) style = ES_NUMBER
    spin 248 rect = (160, 38, 10, 12)
    check 323 "完了待ち合わせ(&E)" rect = (8, 54, 230, 10)
    radio 324 "異常発生時には即時復帰する（&P）" rect = (16, 68, 200, 10) group = 1 tabstop = 1
    radio 325 "印刷完了まで復帰しない（&Q）" rect = (16, 80, 200, 10)
    static IDC_STATIC "メッセージ通知先（&I）:" rect = (8, 92, 110, 8)
    edit 326 rect = (120, 90, 120, 12)
}
