#pragma once

// Listeners that write what they receive into one shared journal, so that a test reads
// the order of the deliveries across listeners.

#include "data/publication/PublisherBaseXi.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>

inline QString TexteChemin(const TCheminEvenement &AEvenement) {
    return AEvenement.Segments().join(u'/');
}

// A path listener: "name:path", and "=argument" when the argument is a QString.
struct TEcouteurChemin {
    TEcouteurChemin(QString ANom, QStringList *AJournal, bool AArgumentTexte = false)
        : Nom(std::move(ANom)), Journal(AJournal), ArgumentTexte(AArgumentTexte) {}

    QString Nom;
    QStringList *Journal;
    bool ArgumentTexte = false;
    bool Lever = false;
    // Run inside the call, once.
    std::function<void()> Action;

    void Sur(TPublisher *, const TCheminEvenement &AEvenement, const void *AArgument) {
        QString ligne = Nom + u':' + TexteChemin(AEvenement);
        if (ArgumentTexte)
            ligne += u'=' +
                     (AArgument ? *static_cast<const QString *>(AArgument) : QStringLiteral("nil"));
        Journal->append(ligne);
        if (Action) std::exchange(Action, nullptr)();
        if (Lever) throw std::runtime_error("refus de l'écouteur");
    }
    TypeCallbackNotification Callback() {
        return TypeCallbackNotification::De<&TEcouteurChemin::Sur>(this);
    }
};
