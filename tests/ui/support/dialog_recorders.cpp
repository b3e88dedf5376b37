// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "dialog_recorders.h"

#include <utility>

namespace brisko::ui::testing {

MessageRecorder::MessageRecorder() {
    setMessageBoxHook([this](QMessageBox& box) {
        messages.append(ShownMessage{
            .title = box.windowTitle(),
            .text = box.text(),
            .buttons = box.standardButtons(),
            .icon = box.icon(),
            .modal = box.isModal(),
            .format = box.textFormat(),
        });
    });
}

MessageRecorder::~MessageRecorder() {
    setMessageBoxHook({});
}

QStringList MessageRecorder::texts() const {
    QStringList result;
    for (const ShownMessage& message : messages) {
        result.append(message.text);
    }
    return result;
}

SaveDialogAnswerer::SaveDialogAnswerer(QString path) : answer(std::move(path)) {
    setSaveFileDialogHook([this](QWidget*, const SaveFileQuestion& question) {
        questions.append(question);
        return answer;
    });
}

SaveDialogAnswerer::~SaveDialogAnswerer() {
    setSaveFileDialogHook({});
}

}  // namespace brisko::ui::testing
