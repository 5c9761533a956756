<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Korvane</translation>
    </message>
</context>
<context>
    <name>BestTenDialog</name>
    <message>
        <source>ベスト10</source>
        <translation>Best Ten</translation>
    </message>
    <message>
        <source>ベスト10入りです。名前を入力してください:</source>
        <translation>This game made the best ten. Your name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>風船</source>
        <translation>Balloons</translation>
    </message>
    <message>
        <source>最多同時</source>
        <translation>Most at once</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>見る</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>korvane: 不明なオプション「%1」
</source>
        <translation>korvane: unknown option &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>得点 %1、風船 %2、最多同時 %3、フレーム %4</source>
        <translation>score %1, balloons %2, most at once %3, frames %4</translation>
    </message>
    <message>
        <source>再生: %1
</source>
        <translation>Played: %1
</translation>
    </message>
    <message>
        <source>記録どおりです。
</source>
        <translation>As the file says.
</translation>
    </message>
    <message>
        <source>再生: 記録の終わりまでにゲームが終わりません。
</source>
        <translation>Played: the game does not end where the file says it does.
</translation>
    </message>
    <message>
        <source>ファイルの記録: %1
記録と違います。
</source>
        <translation>The file says: %1
Not as the file says.
</translation>
    </message>
    <message>
        <source>korvane: %1 にはファイルを指定してください
</source>
        <translation>korvane: %1 needs a file
</translation>
    </message>
    <message>
        <source>使い方: korvane [--help] [--version] [--replay ファイル] [--verify ファイル]
風船パズルゲーム Korvane を起動します。遊び方はゲームの「ｵﾌﾟｼｮﾝ → 遊び方」(F1) と man korvane にあります。

  -h, --help             この説明を表示して終了する
      --version          バージョンを表示して終了する
      --replay ファイル  リプレイを開いてウィンドウで再生する
      --verify ファイル  リプレイを画面なしで再生し、結果が記録どおりか確かめる
                         (0: 記録どおり、1: 違う、2: 読めない)。確かめるのは、
                         この入力と記録された時計の読みでこのゲームになること
                         で、運が選ばれていないことまでは確かめられません
</source>
        <translation>Usage: korvane [--help] [--version] [--replay FILE] [--verify FILE]
Starts Korvane, the balloon puzzle game. How to play is in the game under
Options -&gt; How to Play (F1) and in man korvane.

  -h, --help         print this help and exit
      --version      print the version and exit
      --replay FILE  open a replay and play it in the window
      --verify FILE  play a replay with no window and check that it ends as it says
                     (0: as it says, 1: otherwise, 2: the file cannot be read). It
                     proves that these inputs and these recorded clock readings play
                     this game, not that its luck was not chosen
</translation>
    </message>
    <message>
        <source>再生: 記録の時計の読みは、実際のゲームでは起こりえないものです。
</source>
        <translation>Replay: the file&apos;s clock readings are not ones a real game gives.
</translation>
    </message>
</context>
<context>
    <name>FirstStartTip</name>
    <message>
        <source>▶ をクリックするか F2 キーを押すとゲームが始まります。F1 キーで遊び方を表示します。</source>
        <translation>Click ▶ or press F2 to start a game; F1 shows how to play.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>目的</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>風船は下から一列ずつ上がってきます。ボンベのガスで風船をふくらませて空へ飛ばし、風船がフィールドからあふれないようにしましょう。</source>
        <translation>Balloons rise into the field from below, one row at a time. Fill them with gas from your cylinder, send them flying into the sky, and keep the field from overflowing.</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>ボンベ（カーソル）を動かす</source>
        <translation>move the gas cylinder (the cursor)</translation>
    </message>
    <message>
        <source>カーソルの下の風船にガスを入れる（最大の風船は割れる）</source>
        <translation>give gas to the balloon under the cylinder (a full balloon bursts)</translation>
    </message>
    <message>
        <source>次の列をすぐに呼ぶ</source>
        <translation>call the next row at once</translation>
    </message>
    <message>
        <source>アイテム 1, 2, 3 を使う</source>
        <translation>use item 1, 2 or 3</translation>
    </message>
    <message>
        <source>ポーズと再開</source>
        <translation>pause and resume</translation>
    </message>
    <message>
        <source>この説明、全画面表示</source>
        <translation>this page, full screen</translation>
    </message>
    <message>
        <source>グループと連鎖</source>
        <translation>Groups and chains</translation>
    </message>
    <message>
        <source>ガスを入れるたびに風船は一段ずつ大きくなり、四段で最大になります。同じ色の最大の風船が四つ、テトリミノの形（辺でつながった四マス）に並ぶとグループになり、空へ飛んでいきます。すき間は上から詰まり、それで次のグループができれば連鎖です。</source>
        <translation>Each charge of gas grows a balloon by one of its four stages. Four full balloons of one colour that touch in a tetromino shape (four squares joined edge to edge) form a group and fly away. The gaps close from above; a group made by that fall continues the chain.</translation>
    </message>
    <message>
        <source>ガス</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>一段ふくらませるごとにガスを 1 使い、最大の風船を割ると 3 減ります。列が上がるたびに 1、グループを飛ばすと多く戻ります。ガスが空のときは風船をふくらませられません。</source>
        <translation>Each stage costs 1 unit of gas, and bursting a full balloon costs 3. Every rising row gives 1 back, and every group launched gives back more. With the cylinder empty, no balloon grows.</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>ゲームの終わり</source>
        <translation>The end of a game</translation>
    </message>
    <message>
        <source>風船がフィールドの一番上の列より上に押し出されるとゲームオーバーです。</source>
        <translation>The game is over when a balloon is pushed above the top row of the field.</translation>
    </message>
    <message>
        <source>得点と記録</source>
        <translation>Score and record</translation>
    </message>
    <message>
        <source>キーは「ｵﾌﾟｼｮﾝ → ｷｰ設定」で選び直せます。色の見分けにくい方は「ｵﾌﾟｼｮﾝ → 色の印」で、風船に色ごとの形の印を付けられます。</source>
        <translation>Options → Keys chooses other keys. Options → Colour Marks puts a shape of its colour on every balloon, for players who cannot tell the colours apart.</translation>
    </message>
    <message>
        <source>上位十ゲームは名前とともに「ｹﾞｰﾑ → ﾍﾞｽﾄ10」に残ります。</source>
        <translation>The ten best games are kept with their players&apos; names under Game → Best Ten.</translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>The screen</translation>
    </message>
    <message>
        <source>始め方とやめ方</source>
        <translation>Starting and stopping</translation>
    </message>
    <message>
        <source>▶ のボタン、「ｹﾞｰﾑ → ｽﾀｰﾄ」、F2 キーまたは Ctrl+N でゲームが始まります。❚❚ のボタンで一時停止と再開、■ のボタンか「ｹﾞｰﾑ → ｹﾞｰﾑ中止」でゲームをやめます。ゲームをしていないときの ■ のボタンは Korvane を終了します。</source>
        <translation>The ▶ button, Game → Start, F2 or Ctrl+N start a game. The ❚❚ button pauses and resumes; the ■ button or Game → Stop Game ends it. With no game running, the ■ button quits Korvane.</translation>
    </message>
    <message>
        <source>ゲームを始める</source>
        <translation>start a game</translation>
    </message>
    <message>
        <source>アイテム付きの風船を飛ばすと、そのアイテムが手に入ります（各三つまで）。1: 飛んでいる風船をしばらく止める。2: カーソル位置の風船と同じ色の風船をすべて最大にする。3: ボンベのガスを満タンにする。</source>
        <translation>Launching a balloon that carries an item gives you that item (up to three of each). 1: holds the flying balloons for a while. 2: fills every balloon of the colour under the cursor. 3: fills the gas cylinder.</translation>
    </message>
    <message>
        <source>グループの得点は、風船の数、連鎖の長さ、そのとき空を飛んでいる風船の数で増えます。持ちきれないアイテムは 5000 点のボーナスになります。最高得点は、飛ばした風船の総数と一度に飛んでいた最大数とともに記録されます。</source>
        <translation>A group scores more for more balloons, a longer chain, and more balloons already flying. An item that does not fit in the stock is a bonus of 5000 points. The best score is recorded with the balloons launched in that game and the most that flew at once.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Score&lt;/b&gt;: 今回のゲームの得点。</source>
        <translation>&lt;b&gt;Score&lt;/b&gt;: this game&apos;s score.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balloon&lt;/b&gt;: 一秒ごとに、飛ばした風船の総数と、一度に飛んでいた風船の最大数が交互に出ます。</source>
        <translation>&lt;b&gt;Balloon&lt;/b&gt;: every second in turn, the balloons launched in all and the most that flew at once.</translation>
    </message>
    <message>
        <source>&lt;b&gt;数字の風船&lt;/b&gt;: いま空を飛んでいる風船の数。最大数の記録を更新している間は赤い数字です。</source>
        <translation>&lt;b&gt;Balloon with a number&lt;/b&gt;: how many balloons are flying now; red digits while that is a new most-at-once.</translation>
    </message>
    <message>
        <source>&lt;b&gt;ストップウォッチの風船&lt;/b&gt;: 下から昇っていき、上まで来ると次の列が上がってきます。</source>
        <translation>&lt;b&gt;Stopwatch balloon&lt;/b&gt;: rises from the bottom; when it reaches the top, the next row comes up.</translation>
    </message>
    <message>
        <source>&lt;b&gt;+ の数字&lt;/b&gt;: 飛ばしたグループの得点。</source>
        <translation>&lt;b&gt;+ number&lt;/b&gt;: the points of the group just launched.</translation>
    </message>
    <message>
        <source>&lt;b&gt;フィールド&lt;/b&gt;: 7 列 10 段の風船と、ボンベの形のカーソル。</source>
        <translation>&lt;b&gt;Field&lt;/b&gt;: 7 columns by 10 rows of balloons, and the cursor shaped like a gas cylinder.</translation>
    </message>
    <message>
        <source>&lt;b&gt;アイテム&lt;/b&gt;: 手に入れたアイテム 1, 2, 3。持っているものが明るくなります。</source>
        <translation>&lt;b&gt;Items&lt;/b&gt;: items 1, 2 and 3; those you hold light up.</translation>
    </message>
    <message>
        <source>&lt;b&gt;ガスのゲージ&lt;/b&gt;: ボンベに残っているガス。</source>
        <translation>&lt;b&gt;Gas gauge&lt;/b&gt;: the gas left in the cylinder.</translation>
    </message>
    <message>
        <source>&lt;b&gt;■&lt;/b&gt;: ゲームをやめる。ゲームをしていないときは Korvane を終了。</source>
        <translation>&lt;b&gt;■&lt;/b&gt;: stops the game; with no game running, quits Korvane.</translation>
    </message>
    <message>
        <source>&lt;b&gt;▶&lt;/b&gt;: ゲームを始める。</source>
        <translation>&lt;b&gt;▶&lt;/b&gt;: starts a game.</translation>
    </message>
    <message>
        <source>&lt;b&gt;❚❚&lt;/b&gt;: 一時停止と再開。</source>
        <translation>&lt;b&gt;❚❚&lt;/b&gt;: pauses and resumes.</translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>ゲームはすべて記録されます。前回のゲームは「ｹﾞｰﾑ → 前回のｹﾞｰﾑを見る」で、ベスト10のゲームは表の「見る」ボタンで、もう一度見られます。P か Space で一時停止、+ と - で速さ（1、2、4、8 倍）、Esc か ■ で終わります。リプレイは記録やベスト10を変えません。ファイルは ~/.local/share/korvane/replays/ にあり、korvane --verify ファイル で得点が本物か確かめられます。</source>
        <translation>Every game is recorded. Watch the last one again with “Game → Watch Last Game”, and a game of the best ten with the Watch button in the table. P or Space pauses, + and - change the speed (×1, ×2, ×4, ×8), Escape or ■ ends it. A replay never changes the record or the best ten. The files are in ~/.local/share/korvane/replays/, and korvane --verify FILE checks that a score is true.</translation>
    </message>
    <message>
        <source>アイテム付きの風船は、ときどき白く光ります。ひとつの色の風船を 16 個飛ばすごとに、その色の新しい風船がひとつアイテム付きで上がってきます。</source>
        <translation>An item balloon flashes white now and then. For every 16 balloons of one colour you launch, one new balloon of that colour comes up carrying an item.</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>A hint</translation>
    </message>
    <message>
        <source>最大の風船を割ると、その上の風船が一段落ちてきます。じゃまな風船を割って、同じ色の風船をそろえましょう。</source>
        <translation>Bursting a full balloon drops the balloons above it by one row. Burst the balloons in the way to bring balloons of one colour together.</translation>
    </message>
    <message>
        <source>&lt;b&gt;王冠のボタン&lt;/b&gt;: 押すたびに、上の二列が最高記録（赤い数字）と今回のゲームとで切り替わります。</source>
        <translation>&lt;b&gt;Crown button&lt;/b&gt;: each press switches the top two rows between the record (red digits) and this game.</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>左へ</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>右へ</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>ガスを入れる</source>
        <translation>Give gas</translation>
    </message>
    <message>
        <source>次の列を呼ぶ</source>
        <translation>Call the next row</translation>
    </message>
    <message>
        <source>アイテム 1</source>
        <translation>Item 1</translation>
    </message>
    <message>
        <source>アイテム 2</source>
        <translation>Item 2</translation>
    </message>
    <message>
        <source>アイテム 3</source>
        <translation>Item 3</translation>
    </message>
    <message>
        <source>ポーズ</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>「%1」は使えません。</source>
        <translation>%1 cannot be used.</translation>
    </message>
    <message>
        <source>「%1」はすでに「%2」に使われています。</source>
        <translation>%1 is already used for %2.</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>キー設定</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>ボタンを押してから、割り当てるキーを押してください。</source>
        <translation>Click a button, then press the key for it.</translation>
    </message>
    <message>
        <source>既定値(&amp;D)</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キーを押してください…</source>
        <translation>Press a key…</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Korvane を起動できません: スプライトシート %1 が見つからないか、436 x 490 の画像ではありません。</source>
        <translation>Korvane cannot start: the sprite sheet %1 is missing or is not a 436 x 490 picture.</translation>
    </message>
    <message>
        <source>Korvane: 二重起動を防ぐロックを置けないまま起動します: %1</source>
        <translation>Korvane: starting without the lock that keeps a second copy out: %1</translation>
    </message>
    <message>
        <source>Korvane: ロックを持つもう一つのコピーが応答しません。</source>
        <translation>Korvane: the other copy that holds the lock does not answer.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ｽﾀｰﾄ(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ中止(&amp;Q)</source>
        <translation>S&amp;top Game</translation>
    </message>
    <message>
        <source>Korvane の終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>効果音(&amp;S)</source>
        <translation>&amp;Sound Effects</translation>
    </message>
    <message>
        <source>他のｳｨﾝﾄﾞｳに移ったらﾎﾟｰｽﾞ(&amp;I)</source>
        <translation>Pause When &amp;Inactive</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳｻｲｽﾞ(&amp;W)</source>
        <translation>&amp;Window Size</translation>
    </message>
    <message>
        <source>×%1(&amp;%1)</source>
        <translation>×&amp;%1</translation>
    </message>
    <message>
        <source>全画面表示(&amp;F)</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)</source>
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About Korvane</translation>
    </message>
    <message>
        <source>音量(&amp;V)</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>ｷｰ設定(&amp;K)</source>
        <translation>&amp;Keys...</translation>
    </message>
    <message>
        <source>ﾍﾞｽﾄ10(&amp;B)</source>
        <translation>&amp;Best Ten</translation>
    </message>
    <message>
        <source>色の印(&amp;C)</source>
        <translation>&amp;Colour Marks</translation>
    </message>
    <message>
        <source>この%1は保存できません。理由はターミナルに出ています。</source>
        <translation>This %1 cannot be saved; the terminal says why.</translation>
    </message>
    <message>
        <source>前回のｹﾞｰﾑを見る(&amp;W)</source>
        <translation>&amp;Watch Last Game</translation>
    </message>
    <message>
        <source>リプレイ: %1 さん %2</source>
        <translation>Replay: %1, %2</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>P: 一時停止 +/-: 速さ Esc: 終わる</source>
        <translation>P: pause  +/-: speed  Esc: end</translation>
    </message>
    <message>
        <source>ゲーム中はリプレイを見られません。ゲームを終えてからもう一度どうぞ。</source>
        <translation>A replay cannot be watched during a game. Try again once the game is over.</translation>
    </message>
    <message>
        <source>設定ファイルが長すぎて読み切れないため、記録を読めませんでした。ファイルはそのまま残します。</source>
        <translation>The settings file is too long to be read whole, so the record could not be read. The file is kept as it is.</translation>
    </message>
    <message>
        <source>一時停止中: %1 キーか ❚❚ のボタンで再開します</source>
        <translation>Paused: press %1 or the ❚❚ button to go on</translation>
    </message>
    <message>
        <source>ﾘﾌﾟﾚｲを開く(&amp;O)…</source>
        <translation>&amp;Open Replay…</translation>
    </message>
    <message>
        <source>前回のｹﾞｰﾑを保存(&amp;A)…</source>
        <translation>Save Last Game &amp;As…</translation>
    </message>
    <message>
        <source>Korvane のリプレイ (*.kvreplay)</source>
        <translation>Korvane replays (*.kvreplay)</translation>
    </message>
    <message>
        <source>リプレイを開く</source>
        <translation>Open Replay</translation>
    </message>
    <message>
        <source>リプレイを保存</source>
        <translation>Save Replay</translation>
    </message>
    <message>
        <source>リプレイを保存できません: %1</source>
        <translation>The replay cannot be saved: %1</translation>
    </message>
    <message>
        <source>ﾌｨｯﾄ(&amp;T)</source>
        <translation>Fi&amp;t</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Korvane の終了</source>
        <translation>Exit Korvane</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ中のｹﾞｰﾑを中止</source>
        <translation>Stop the game in play</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑｽﾀｰﾄ</source>
        <translation>Start a game</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ中</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑを中断（無効）</source>
        <translation>Pause the game (not available)</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑを中断</source>
        <translation>Pause the game</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑを再開</source>
        <translation>Resume the game</translation>
    </message>
    <message>
        <source>今回のｽｺｱ</source>
        <translation>Score of this game</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱ</source>
        <translation>High score</translation>
    </message>
    <message>
        <source>今回のｽｺｱ[飛ばした風船のﾄｰﾀﾙ／１画面中に飛んだ最大数]</source>
        <translation>Score of this game [balloons flown in all / most flying at once]</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱ[飛ばした風船のﾄｰﾀﾙ／１画面中に飛んだ最大数]</source>
        <translation>High score [balloons flown in all / most flying at once]</translation>
    </message>
    <message>
        <source>ｽｺｱ表示をﾊｲｽｺｱに切替え</source>
        <translation>Switch the score display to the high score</translation>
    </message>
    <message>
        <source>ｽｺｱ表示を今回のｽｺｱに切替え</source>
        <translation>Switch the score display to this game&apos;s score</translation>
    </message>
    <message>
        <source>飛んでいる風船を一定時間止めます。</source>
        <translation>Stops the flying balloons for a while.</translation>
    </message>
    <message>
        <source>ｶｰｿﾙ位置の風船と同色の風船をすべて最大にします。</source>
        <translation>Fills every balloon of the colour under the cursor.</translation>
    </message>
    <message>
        <source>ﾎﾞﾝﾍﾞのｶﾞｽを満ﾀﾝにします。</source>
        <translation>Fills the gas cylinder up.</translation>
    </message>
    <message>
        <source>ﾎﾞﾝﾍﾞのｶﾞｽ残量を表示します。</source>
        <translation>Shows the gas left in the cylinder.</translation>
    </message>
    <message>
        <source>ﾎﾞﾝﾍﾞのｶﾞｽ残量は </source>
        <translation>Gas left in the cylinder: </translation>
    </message>
    <message>
        <source> です。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Korvane のリプレイファイルではありません。</source>
        <translation>This is no Korvane replay.</translation>
    </message>
    <message>
        <source>新しいバージョンの Korvane で作られたリプレイなので読めません。</source>
        <translation>This replay was made by a newer Korvane and cannot be read.</translation>
    </message>
    <message>
        <source>ルールの違うバージョンの Korvane で遊ばれたリプレイなので再生できません。</source>
        <translation>This replay was played by a Korvane whose rules differ and cannot be played.</translation>
    </message>
    <message>
        <source>リプレイファイルが大きすぎます。</source>
        <translation>The replay file is too large.</translation>
    </message>
    <message>
        <source>リプレイファイルが壊れています。</source>
        <translation>The replay file is damaged.</translation>
    </message>
    <message>
        <source>リプレイファイルを読めません。</source>
        <translation>The replay file cannot be read.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Korvane: ゲームのリプレイを保存できません: %1</source>
        <translation>Korvane: the replay of the game cannot be kept: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Korvane: %1 は長すぎて読み切れず、残すこともできません: %2</source>
        <translation>Korvane: %1 is too long to read whole and cannot be kept: %2</translation>
    </message>
    <message>
        <source>Korvane: %1 は長すぎて読み切れないため、%2 として残しました</source>
        <translation>Korvane: %1 is too long to read whole; it is kept as %2</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>record</translation>
    </message>
    <message>
        <source>ベスト10</source>
        <translation>best ten</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>と</source>
        <translation> and </translation>
    </message>
    <message>
        <source>Korvane: %1 を 1 MiB に収めるため、他のプログラムの %2 行と、ゲームが読まない %3 行を削除しました</source>
        <translation>Korvane: %2 lines of other programs and %3 lines the game does not read were dropped to keep %1 within 1 MiB</translation>
    </message>
    <message>
        <source>Korvane: %1を保存できません: %2</source>
        <translation>Korvane: the %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Korvane: %1 はシンボリックリンクなので、書き込みません</source>
        <translation>Korvane: %1 is a symbolic link: nothing is written through it</translation>
    </message>
</context>
</TS>
