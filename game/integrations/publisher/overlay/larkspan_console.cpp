/*
 * Mirrors the SDK's log text in a label while enabled. It draws the text once on enable, to catch
 * up with what changed before, and then on each notification until it is disabled.
 */
#include "game/integrations/publisher/overlay/larkspan_console.h"

#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

const RegisterTypes<LarkspanConsole> kTypes;

}  // namespace

void LarkspanConsole::Describe(TypeBuilder<LarkspanConsole>& type) {
    type.Method("CleanConsole", &LarkspanConsole::CleanConsole);
}

void LarkspanConsole::CleanConsole() {
    Larkspan::CleanLog();
    // `CleanLog` raises no notification, so the label is redrawn here. Before the first enable
    // there is no label yet.
    if (_console) ShowLog();
}

void LarkspanConsole::OnEnable() {
    Larkspan::OnLogMessage->Subscribe(this, &LarkspanConsole::ShowLog);
    _console = Node().RequireComponent<Label>();
    ShowLog();
}

void LarkspanConsole::OnDisable() {
    Larkspan::OnLogMessage->Unsubscribe(this, &LarkspanConsole::ShowLog);
}

void LarkspanConsole::ShowLog() {
    _console->SetText(*Larkspan::LOG);
}

}  // namespace game
