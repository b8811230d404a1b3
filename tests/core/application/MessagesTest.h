/*
 * Records the text of each simple message shown while the object lives and answers yes, so no
 * dialog blocks a test. The constructor registers a handler stack as an extension, and the
 * destructor removes it.
 */
#pragma once

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/MessageSimple.h"

#include <QStringList>

// Catches the user's messages of a test, in order.
class TMessagesCaptures {
public:
    QStringList Messages;

    TMessagesCaptures() {
        // The handler captures this, so the object must stay at one address; that is why copying
        // is deleted.
        const auto afficher = [this](bool, const QString &AMessage, const QString &, uint8_t,
                                     uint16_t, QObject *, uint8_t, uint8_t, uint8_t, uint8_t) {
            Messages << AMessage;
            // Code that asks a question always takes its yes branch under this capture.
            return ReponseMessageOui;
        };
        const TPtr<IGestionMessageSimple> gestion(
            Creer<TGestionMessageSimpleCallback>(afficher, nullptr, false).get());
        const TPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>(gestion).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           TPtr<IInterface>(pile.get()));
    }
    ~TMessagesCaptures() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    TMessagesCaptures(const TMessagesCaptures &) = delete;
    TMessagesCaptures &operator=(const TMessagesCaptures &) = delete;
};
