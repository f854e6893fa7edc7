// The built-in attribute catalogue, in creation order: id, name (UTF-8,
// converted once when the catalogue is built), category, item-kind mask.
#include "basetable.h"

const BaseRow kBaseRows[] = {
    {0, "リテラル１", 1, 0xFFFFFFFF},  // literal 1
    {1, "リテラル２", 1, 0xFFFFFFFF},  // literal 2
    {2, "リテラル３", 1, 0xFFFFFFFF},  // literal 3
    {3, "リテラル４", 1, 0xFFFFFFFF},  // literal 4
    {4, "リテラル５", 1, 0xFFFFFFFF},  // literal 5
    {5, "帳票名", 1, 0xFFFFFFFF},  // form name
    {6, "定義体作成単位", 1, 0xFFFFFFFF},  // definition unit
    {7, "帳票形式", 2, 0xFFFFFFFF},  // form format
    {8, "機能版数", 2, 0xFFFFFFFF},  // function level
    {10, "作成日", 2, 0xFFFFFFFF},  // creation date
    {11, "最終更新日", 2, 0xFFFFFFFF},  // last update date
    {12, "全項目数", 2, 0xFFFFFFFF},  // number of all items
    {13, "リテラル以外項目数", 2, 0xFFFFFFFF},  // number of items other than literals, dates and times
    {14, "区切り編集", 2, 0xFFFFFFFF},  // number separators
    {21, "行ピッチ", 2, 0xFFFFFFFF},  // line pitch
    {22, "文字下線幅", 2, 0xFFFFFFFF},  // underline width
    {15, "用紙サイズ", 2, 0xFFFFFFFF},  // paper size
    {16, "任意用紙サイズ縦幅", 2, 0xFFFFFFFF},  // custom paper height
    {17, "任意用紙サイズ横幅", 2, 0xFFFFFFFF},  // custom paper width
    {18, "用紙方向", 2, 0xFFFFFFFF},  // paper orientation
    {20, "印刷範囲縦幅", 2, 0xFFFFFFFF},  // print area height
    {19, "印刷範囲横幅", 2, 0xFFFFFFFF},  // print area width
    {23, "用紙種別", 2, 0xFFFFFFFF},  // paper kind
    {24, "プレプリント用紙", 2, 0xFFFFFFFF},  // preprinted paper
    {25, "キャラクタ間ギャップ幅", 2, 0xFFFFFFFF},  // inter-character gap
    {26, "細エレメント比", 2, 0xFFFFFFFF},  // narrow element ratio
    {27, "太エレメント比", 2, 0xFFFFFFFF},  // wide element ratio
    {28, "クワイエットゾーンの描画方法", 2, 0xFFFFFFFF},  // quiet-zone drawing
    {29, "ファンクションキャラクタ", 2, 0xFFFFFFFF},  // function character
    {30, "拡大縮小率", 2, 0xFFFFFFFF},  // zoom percentage
    {31, "任意印刷", 2, 0xFFFFFFFF},  // print size mode
    {32, "任意横幅", 2, 0xFFFFFFFF},  // print width
    {33, "任意縦幅", 2, 0xFFFFFFFF},  // print height
    {34, "等方性の保証", 2, 0xFFFFFFFF},  // keep proportions
    {35, "段組み印刷", 2, 0xFFFFFFFF},  // multi-up printing
    {36, "とじしろ", 2, 0xFFFFFFFF},  // gutter
    {37, "とじしろ幅", 2, 0xFFFFFFFF},  // gutter width
    {38, "原点指定", 2, 0xFFFFFFFF},  // origin given
    {39, "原点位置左", 2, 0xFFFFFFFF},  // origin, left
    {40, "原点位置上", 2, 0xFFFFFFFF},  // origin, top
    {42, "パーティション名", 15, 0xFFFFFFFF},  // partition name
    {43, "パーティション形式", 15, 0xFFFFFFFF},  // partition format
    {44, "パーティション開始位置", 15, 0xFFFFFFFF},  // partition start position
    {45, "パーティション縦幅", 15, 0xFFFFFFFF},  // partition height
    {46, "印刷前改行数", 15, 0xFFFFFFFF},  // line feeds before printing
    {47, "印刷後制御", 15, 0xFFFFFFFF},  // control after printing
    {48, "パーティション構成項目", 15, 0xFFFFFFFF},  // partition member items
    {49, "項目名", 3, 0xFFFFFFFF},  // item name
    {54, "領域長", 3, 0xC0027F},  // area length
    {50, "項目長", 3, 0xFFF7FF8F},  // item length
    {51, "項目種別", 3, 0xFFFFFFFF},  // item kind
    {52, "横位置", 3, 0xFFEFC3FF},  // horizontal position
    {53, "縦位置", 3, 0xFFEFC3FF},  // vertical position
    {57, "サイズ縦幅", 3, 0x2F0180},  // size, height
    {56, "サイズ横幅", 3, 0x2F0180},  // size, width
    {68, "集団印刷", 3, 0xCF027F},  // group printing
    {67, "印刷文字", 3, 0xCF027F},  // group print text
    {58, "日本語フォント", 4, 0xCF007D},  // Japanese font
    {59, "英文フォント", 4, 0xCF007F},  // Latin font
    {60, "項目色", 4, 0xCF007F},  // item colour
    {61, "文字スタイル", 4, 0xCF007F},  // character style
    {62, "文字サイズ", 4, 0xCF007F},  // character size
    {63, "横幅", 4, 0xCF007F},  // horizontal scale
    {64, "日本語ピッチ", 4, 0xF007F},  // Japanese pitch
    {65, "英文ピッチ", 4, 0xF007F},  // Latin pitch
    {66, "下線", 4, 0xCF007F},  // underline
    {69, "文字配置", 4, 0xC0007F},  // character placement
    {70, "前空白データ削除", 4, 0xC0007F},  // leading-blank removal
    {71, "抹消線", 4, 0xCF007F},  // strike-through
    {72, "レコード項目形式", 5, 0xFFD7FF8F},  // record item format
    {73, "レベル番号", 5, 0xFFD7FF8F},  // level number
    {76, "レコード域共用", 5, 0xC7020F},  // record area sharing
    {75, "親集団項目", 5, 0xFFD7FF8F},  // parent group item
    {83, "開始位置", 5, 0x100000},  // start position
    {79, "繰返し縦", 5, 0xFFF7FF8F},  // repeats, vertical
    {78, "繰返し横", 5, 0xFFF7FF8F},  // repeats, horizontal
    {77, "繰返し総数", 5, 0xFFF7FF8F},  // total repeats
    {80, "繰返し方向", 5, 0xFFF7FF8F},  // repeat direction
    {82, "繰返し間隔縦", 5, 0xFFF7FB8F},  // repeat pitch, vertical
    {81, "繰返し間隔横", 5, 0xFFF7FB8F},  // repeat pitch, horizontal
    {74, "構成項目", 5, 0x100000},  // member items
    {84, "分類", 6, 0xB},  // edit class
    {85, "小数部桁数", 6, 0x402},  // decimal digits
    {86, "編集形式文字列", 6, 0x6B},  // edit format text
    {87, "全ゼロサプレス", 6, 0x2},  // all-zero suppression
    {88, "正符号表示", 6, 0x2},  // plus sign shown
    {89, "負符号", 6, 0x2},  // minus sign
    {90, "負符号の色強調", 6, 0x2},  // minus sign colour
    {91, "区切り繰返し", 6, 0x2},  // separator repetition
    {92, "区切り文字", 6, 0x2},  // separator character
    {93, "通貨記号", 6, 0x2},  // currency symbol
    {94, "ゼロ抑制", 6, 0x6B},  // zero suppression
    {95, "郵便番号区切り", 6, 0x9},  // postal code separator
    {96, "小数点抑止", 6, 0x2},  // decimal point suppression
    {97, "行高さ", 7, 0xF0000},  // line height
    {98, "上余白", 7, 0xF0000},  // top margin
    {99, "下余白", 7, 0xF0000},  // bottom margin
    {100, "左余白", 7, 0xF0000},  // left margin
    {101, "右余白", 7, 0xF0000},  // right margin
    {102, "配置", 7, 0xF0000},  // vertical placement
    {103, "ワードラップ", 7, 0x70000},  // word wrap
    {104, "媒体種別", 8, 0x800},  // medium kind
    {105, "挿入位置", 8, 0x800},  // insertion position
    {106, "枠位置", 8, 0x800},  // frame position
    {107, "文字列", 9, 0x80010},  // literal text
    {110, "リテラル繰返し縦", 9, 0x80010},  // literal repeats, vertical
    {109, "リテラル繰返し横", 9, 0x80010},  // literal repeats, horizontal
    {108, "リテラル繰返し総数", 9, 0x80010},  // literal total repeats
    {111, "リテラル繰返し方向", 9, 0x80010},  // literal repeat direction
    {113, "リテラル繰返し間隔縦", 9, 0x80010},  // literal repeat pitch, vertical
    {112, "リテラル繰返し間隔横", 9, 0x80010},  // literal repeat pitch, horizontal
    {114, "バーコード種別", 10, 0x200100},  // barcode kind
    {115, "印字方向", 10, 0x200100},  // print direction
    {116, "文字印刷", 10, 0x200100},  // human-readable text
    {117, "フラグキャラクタ", 10, 0x200100},  // flag character
    {118, "チェックキャラクタ", 10, 0x200100},  // check character
    {119, "アドオン", 10, 0x100},  // add-on
    {120, "アドオン項目名", 10, 0x100},  // add-on item name
    {121, "誤り訂正比率", 10, 0x100},  // error-correction level
    {122, "分割数", 10, 0x100},  // division count
    {123, "分割方向", 10, 0x100},  // division direction
    {124, "クリッピング", 11, 0x80},  // clipping
    {125, "中央表示", 11, 0x80},  // centred display
    {126, "ラジオボタンラベル", 12, 0x400000},  // radio button label
    {127, "ラジオボタン選択時情報", 12, 0x400000},  // radio button value when selected
    {128, "ラジオボタン非選択時情報", 12, 0x400000},  // radio button value when not selected
    {129, "チェックボックスラベル", 13, 0x800000},  // check box label
    {130, "チェックボックス選択時情報", 13, 0x800000},  // check box value when selected
    {131, "チェックボックス非選択時情報", 13, 0x800000},  // check box value when not selected
    {132, "オペランド", 14, 0xD70F8F},  // operand
};

const int kBaseRowCount = sizeof kBaseRows / sizeof kBaseRows[0];
