/*
 * Checks how an event name is put together for a parameter of a settings block, and that a
 * subscription made for one parameter and one kind of change hears exactly that pair. The name
 * joins a fixed prefix, the block's class name, the text of the kind and the parameter name into
 * one string. Subscribing and publishing both start from the same block, kind and parameter, so
 * they meet when all three agree.
 */
#include "data/publication/PublisherParametresBase.h"

#include "data/publication/EcouteursEssai.h"

#include <gtest/gtest.h>

namespace {

// The tests need nothing from this block but its class name, which becomes part of the event
// names; renaming the class changes the expected strings.
class TParametresEssai : public TObjetInterfacable {
    TAV_CLASSE(TParametresEssai, TObjetInterfacable)
public:
    TParametresEssai() : TObjetInterfacable(true) {}
};

TEST(PublisherParametresBase, NomsDesEvenements) {
    const TPtr<TParametresEssai> bloc = Creer<TParametresEssai>();
    struct Cas {
        TypeOperation genre;
        const char *suffixe;
        const char *nom;
    };
    // The generic kind adds no text of its own: with "PEXPORTDV" the name is
    // "PARAMBASETParametresEssai" followed directly by the parameter. An empty parameter name
    // simply ends the string after the kind.
    const Cas cas[] = {
        {cNotifGenerique, "", "PARAMBASETParametresEssai"},
        {cNotifGenerique, "PEXPORTDV", "PARAMBASETParametresEssaiPEXPORTDV"},
        {cNotifAvantCreation, "", "PARAMBASETParametresEssaiAvantCreation"},
        {cNotifApresCreation, "X", "PARAMBASETParametresEssaiApresCreationX"},
        {cNotifAvantModification, "", "PARAMBASETParametresEssaiAvantModification"},
        {cNotifApresModification, "PARIDENTIFICATEUR",
         "PARAMBASETParametresEssaiApresModificationPARIDENTIFICATEUR"},
        {cNotifAvantSuppression, "", "PARAMBASETParametresEssaiAvantSuppression"},
        {cNotifApresSuppression, "PSEEXPORT", "PARAMBASETParametresEssaiApresSuppressionPSEEXPORT"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TPublisherParametresBase::NomEvenementParametreBase(bloc.get(), c.genre,
                                                                      QString::fromUtf8(c.suffixe)),
                  QString::fromUtf8(c.nom));
    // The kind's own text is not empty, so leaving it out of the generic name is a choice made
    // while the name is built.
    EXPECT_EQ(TPublisherParametresBase::TexteGenreNotification(cNotifGenerique),
              QStringLiteral("NotifGenerique"));
}

// A subscriber of one parameter hears that parameter only, with the address of the new
// value, also while the API is blocked; unsubscribing ends it.
TEST(PublisherParametresBase, AbonnementEtPublication) {
    const TPtr<TPublisherParametresBase> publisher = Creer<TPublisherParametresBase>();
    const TPtr<TParametresEssai> bloc = Creer<TParametresEssai>();
    QStringList journal;
    // The last argument makes the listener read what it receives as a QString, so the notices it
    // hears must pass the address of one.
    TEcouteurChemin ecouteur{QStringLiteral("p"), &journal, true};

    // The first argument chooses between subscribing (true) and unsubscribing (false); the result
    // tells whether anything changed, so the repeated call returns false.
    EXPECT_TRUE(publisher->GestionAbonnementParametreBase(true, ecouteur.Callback(), bloc.get(),
                                                          QStringLiteral("PEXPICAL"),
                                                          cNotifApresModification));
    EXPECT_FALSE(publisher->GestionAbonnementParametreBase(true, ecouteur.Callback(), bloc.get(),
                                                           QStringLiteral("PEXPICAL"),
                                                           cNotifApresModification));
    const QString valeur = QStringLiteral("nouvelle");
    publisher->BloquerApi();
    publisher->NotifierParametreBase(bloc.get(), cNotifApresModification,
                                     QStringLiteral("PEXPICAL"), &valeur);
    // This notice differs from the subscription by its parameter and the next one by its kind, so
    // neither adds a line to the journal.
    publisher->NotifierParametreBase(bloc.get(), cNotifApresModification,
                                     QStringLiteral("PEXPORTDV"), &valeur);
    publisher->NotifierParametreBase(bloc.get(), cNotifAvantModification,
                                     QStringLiteral("PEXPICAL"), &valeur);
    publisher->DebloquerApi();
    // Compared before DebloquerApi could have released anything held would prove more, but the
    // single line already shows that the two other names found no subscriber.
    EXPECT_EQ(journal, QStringList{QStringLiteral(
                           "p:PARAMBASETParametresEssaiApresModificationPEXPICAL=nouvelle")});

    EXPECT_TRUE(publisher->GestionAbonnementParametreBase(false, ecouteur.Callback(), bloc.get(),
                                                          QStringLiteral("PEXPICAL"),
                                                          cNotifApresModification));
    EXPECT_FALSE(publisher->GestionAbonnementParametreBase(false, ecouteur.Callback(), bloc.get(),
                                                           QStringLiteral("PEXPICAL"),
                                                           cNotifApresModification));
    publisher->NotifierParametreBase(bloc.get(), cNotifApresModification,
                                     QStringLiteral("PEXPICAL"), &valeur);
    // The last publication found no subscriber, so the journal keeps its one line from before.
    EXPECT_EQ(journal.size(), 1);
}

} // namespace
