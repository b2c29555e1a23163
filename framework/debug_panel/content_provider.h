#pragma once

#include <string>

#include "framework/debug_panel/debug_panel.h"

namespace framework {

/// Fills the debug panel on its object, each time that is built.
class ContentProvider : public Component {
public:
    /// Keeps a group open for as long as it lives.
    class Group {
    public:
        Group(DebugPanel& panel, GroupOptions options, const std::string& name = {}, bool expanded = true)
            : _panel(panel) {
            panel.BeginGroup(options, name, expanded);
        }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        ~Group() { _panel.EndGroup(); }

    private:
        DebugPanel& _panel;
    };

    /// Keeps a tab of its own current for as long as it lives.
    class TabGroup {
    public:
        TabGroup(DebugPanel& panel, const std::string& tabName) : _panel(panel) { panel.BeginTabGroup(tabName); }
        TabGroup(const TabGroup&) = delete;
        TabGroup& operator=(const TabGroup&) = delete;
        ~TabGroup() { _panel.EndTabGroup(); }

    private:
        DebugPanel& _panel;
    };

    virtual void PopulateContent(DebugPanel& panel) = 0;
};

}  // namespace framework
