/*
 * Records the messages shown to the user during a test and answers them with a preset reply. The
 * constructor wraps a recording callback in a message handler, puts that in a stack and registers
 * the stack as a global extension; the destructor takes it out again.
 */
#pragma once

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/MessageSimple.h"

#include <QList>
#include <QStringList>

struct TBoiteCapturee {
    QString Message;
    QString Titre;
    uint8_t Genre = 0;
    uint16_t Boutons = 0;
};

// Catches the user's messages of a test, in order, and answers them with Reponse.
class TMessagesCaptures {
public:
    QStringList Messages;
    QList<TBoiteCapturee> Boites;
    int32_t Reponse;

    explicit TMessagesCaptures(int32_t AReponse = ReponseMessageOui) : Reponse(AReponse) {
        // Reponse is read at the moment of the call, so a test can change the answer between two
        // messages.
        const auto afficher = [this](bool, const QString &AMessage, const QString &ATitre,
                                     uint8_t AGenre, uint16_t ABoutons, QObject *, uint8_t, uint8_t,
                                     uint8_t, uint8_t) {
            Messages << AMessage;
            Boites.append({AMessage, ATitre, AGenre, ABoutons});
            return Reponse;
        };
        const TPtr<IGestionMessageSimple> gestion(
            Creer<TGestionMessageSimpleCallback>(afficher, nullptr, false).get());
        const TPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>(gestion).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           TPtr<IInterface>(pile.get()));
    }
    ~TMessagesCaptures() {
        // The callback holds this, so it must not stay registered once the object is gone.
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    TMessagesCaptures(const TMessagesCaptures &) = delete;
    TMessagesCaptures &operator=(const TMessagesCaptures &) = delete;
};
