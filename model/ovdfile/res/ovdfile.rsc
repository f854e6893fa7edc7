// Numbered messages of the overlay file layer.
messages style = MB_OK | MB_ICONINFORMATION {
    2950  "オーバレイ ファイルに書き込めないオブジェクトが %d 個あります。これらは保存されません。"
}
