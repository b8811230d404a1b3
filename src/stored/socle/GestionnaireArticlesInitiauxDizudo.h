#pragma once

#include "data/base/GestionnaireArticlesInitiaux.h"

#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <functional>

class TBaseViVur;
class TBaseXi;
class TNetBase;
class TNetXi;

// The initial-rows manager of a school table: it keeps the school base, and what it failed
// to make is kept as an error rather than lost: "Articles initiaux <tag> : <reason>". The
// other rows are still made. The stored form of the table (when the base stores it) adds
// these errors to its reading's errors; a caller running the managers outside a reading
// takes them with PrendreErreurs.
//
// Rows are made through the table's checked writes (Creer, Modifier), never straight into
// the table: a row a manager makes is one the user could have made.
class TGestionnaireArticlesInitiauxDizudo : public TGestionnaireArticlesInitiaux {
    TAV_CLASSE(TGestionnaireArticlesInitiauxDizudo, TGestionnaireArticlesInitiaux)
public:
    TGestionnaireArticlesInitiauxDizudo(TBaseXi *ABase, const QString &ATag);
    void Destroy() override;

    TBaseViVur *BaseViVur() const { return FBaseViVur; }
    const QString &Tag() const { return FTag; }
    // A fourth hook, after the others; nothing here.
    virtual void ControlerArticlesInitiaux() {}

    const TPtr<IErreur> &Erreurs() const { return FErreurs; }
    // The errors kept since the last call, and none kept any more.
    TPtr<IErreur> PrendreErreurs();

protected:
    // Runs AFaire; a failure is kept under the tag and gives 0.
    uint32_t Essayer(const std::function<uint32_t()> &AFaire);
    // One fixed row: by origin; else by label, which is given the origin (unless only
    // checking); else, unless only checking, created. Its number, 0 when there is none.
    // AParLibelle and ADonnerOrigine may be empty (a row found by origin only).
    uint32_t ArticleFixe(bool AVerificationSeule, const std::function<uint32_t()> &AParOrigine,
                         const std::function<uint32_t()> &AParLibelle,
                         const std::function<void(uint32_t)> &ADonnerOrigine,
                         const std::function<uint32_t()> &ACreer);
    void AjouterErreur(const QString &AMessage);

private:
    TBaseViVur *FBaseViVur;
    QString FTag;
    TPtr<IErreur> FErreurs;
};

// Declares AGestionnaire for the table of AClasseXi (whether or not the table is stored) and
// hands it to ANet when the table is stored.
void DeclarerGestionnaireArticlesInitiaux(
    TNetBase &ABase, TNetXi *ANet, TClass AClasseXi,
    const TPtr<TGestionnaireArticlesInitiauxDizudo> &AGestionnaire);
