#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include <QString>

#include <initializer_list>

// The initial rows of a small staff table of unique labels with predefined origins
// (TXiLibellePredefini): each origin, in the order given, is found by origin, else its label
// is found and given the origin, else the row is made with its label.
template <class X, class T>
class TGestionnaireLibellesPredefinis : public TGestionnaireArticlesInitiauxDizudo {
public:
    using TOrigine = decltype(T::OrigineCreation);
    TGestionnaireLibellesPredefinis(TBaseXi *ABase, const QString &ATag, X *TBaseViVur::*ATable,
                                    std::initializer_list<TOrigine> AOrigines,
                                    QString (*ALibelle)(TOrigine))
        : TGestionnaireArticlesInitiauxDizudo(ABase, ATag), FTable(ATable), FOrigines(AOrigines),
          FLibelle(ALibelle) {}

    void CreerArticlesInitiaux(bool AVerificationSeule) override {
        TBaseViVur *b = BaseViVur();
        if (!b || !(b->*FTable)) return;
        X &table = *(b->*FTable);
        for (const TOrigine origine : FOrigines) {
            const QString libelle = FLibelle(origine);
            ArticleFixe(
                AVerificationSeule, [&] { return table.NumeroDeOrigineCreation(origine); },
                [&] { return table.NumeroDeLibelle(libelle); },
                [&](uint32_t ANumero) {
                    // The row operation of the service's change of origin.
                    T ligne;
                    table.LireExistant(ANumero, ligne);
                    ligne.OrigineCreation = origine;
                    table.Modifier(ANumero, ligne);
                },
                [&]() -> uint32_t {
                    // The row operation of the service's creation by label.
                    T ligne{};
                    ligne.OrigineCreation = origine;
                    ligne.Libelle = libelle;
                    return table.Creer(ligne);
                });
        }
    }

private:
    X *TBaseViVur::*FTable;
    QList<TOrigine> FOrigines;
    QString (*FLibelle)(TOrigine);
};
