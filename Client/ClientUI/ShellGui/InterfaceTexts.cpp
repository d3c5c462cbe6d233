/*
 * Builds the Chinese table of KEY=Text lines for the skin engine. ChineseInterfaceTexts takes a
 * new table with its built-in lines, gathers the keys translated here, adds the built-in lines
 * whose keys are not among them, and puts the combined list in place of the old one. Each call
 * makes a separate table, owned by the caller.
 */
#include "Client/ClientUI/ShellGui/InterfaceTexts.h"

#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Skin/Engine/Data/ResourceStrData.h"

namespace {

// The key of a KEY=Text line: all of a line without "=".
std::string_view KeyOf(std::string_view line) {
    // Only the first "=" divides, so a text may contain more: "A=b=c" gives "A". The result points
    // into the line passed in.
    return line.substr(0, line.find('='));
}

}  // namespace

std::unique_ptr<corvane::TskResourceStrData> ChineseInterfaceTexts() {
    auto texts = std::make_unique<corvane::TskResourceStrData>();
    std::vector<std::string> lines = {
        "MI_MINCAPTION=最小化(&N)",
        "MI_MAXCAPTION=最大化(&X)",
        "MI_CLOSECAPTION=关闭(&C)",
        "MI_RESTORECAPTION=还原(&R)",
        "MI_MINTOTRAYCAPTION=最小化到托盘(&T)",
        "MI_ROLLUPCAPTION=卷起(&L)",
        "MINBUTTON_HINT=最小化",
        "MAXBUTTON_HINT=最大化",
        "CLOSEBUTTON_HINT=关闭",
        "TRAYBUTTON_HINT=最小化到托盘",
        "ROLLUPBUTTON_HINT=卷起",
        "MENUBUTTON_HINT=系统菜单",
        "RESTORE_HINT=还原",
        "EDIT_UNDO=撤销",
        "EDIT_COPY=复制",
        "EDIT_CUT=剪切",
        "EDIT_PASTE=粘贴",
        "EDIT_DELETE=删除",
        "EDIT_SELECTALL=全选",
        "MSG_BTN_YES=是(&Y)",
        "MSG_BTN_NO=否(&N)",
        "MSG_BTN_OK=确定",
        "MSG_BTN_CANCEL=取消",
        "MSG_BTN_ABORT=中止(&A)",
        "MSG_BTN_RETRY=重试(&R)",
        "MSG_BTN_IGNORE=忽略(&I)",
        "MSG_BTN_ALL=全部(&A)",
        "MSG_BTN_NOTOALL=全部否(&O)",
        "MSG_BTN_YESTOALL=全部是(&Y)",
        "MSG_BTN_HELP=帮助(&H)",
        "MSG_BTN_OPEN=打开(&O)",
        "MSG_BTN_SAVE=保存(&S)",
        "MSG_BTN_CLOSE=关闭",
        "MSG_CAP_WARNING=警告",
        "MSG_CAP_ERROR=错误",
        "MSG_CAP_INFORMATION=提示",
        "MSG_CAP_CONFIRM=确认",
        "MSG_CAP_SHOWFLAG=不再显示此消息",
        "COLORGRID_CAP=基本颜色",
        "CUSTOMCOLORGRID_CAP=自定义颜色",
        "ADDCUSTOMCOLORBUTTON_CAP=添加到自定义颜色",
        "FONTDLG_COLOR=颜色：",
        "FONTDLG_NAME=字体：",
        "FONTDLG_SIZE=大小：",
        "FONTDLG_HEIGHT=高度：",
        "FONTDLG_EXAMPLE=示例",
        "FONTDLG_STYLE=字形",
        "FONTDLG_SCRIPT=字符集：",
        "MORECOLORS=其他颜色...",
        "AUTOCOLOR=自动",
        "CUSTOMCOLOR=自定义...",
    };
    // Keys this table does not translate keep the built-in English texts
    // (one look-up per built-in line: the table is made at every start).
    std::unordered_set<std::string_view> translated;
    // The set holds views into the strings of `lines`, so that vector must not grow or change
    // until the last look-up is done.
    for (const std::string& own : lines)
        translated.insert(KeyOf(own));
    std::vector<std::string> untranslated;
    // Built-in lines are collected apart, because appending them to `lines` here could move its
    // strings and break the views. Keys must match exactly, including case.
    for (const std::string& line : texts->ResStrings())
        if (!translated.contains(KeyOf(line)))
            untranslated.push_back(line);
    // From here on the views in `translated` may be invalid, and the set is no longer used. The
    // Chinese lines stay in front, with the others after them in their built-in order.
    lines.insert(lines.end(), std::make_move_iterator(untranslated.begin()),
                 std::make_move_iterator(untranslated.end()));
    texts->SetResStrings(std::move(lines));
    return texts;
}
