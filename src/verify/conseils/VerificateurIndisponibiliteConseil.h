#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// The overrides of each table's places and duplicates checks.
#define TAV_PLACES_INDISPONIBILITE_SURCHARGES                                                      \
    TPlacesIndisponibilite Places(const void *ARecord) const override;                             \
    void SetPlaceFin(void *ARecord, uint32_t APlaceFin) const override;                            \
    uint32_t Session(const void *ARecord) const override;                                          \
    QString Texte() const override;
#define TAV_DOUBLON_INDISPONIBILITE_SURCHARGES                                                     \
    TCardinalDynArray Candidats(uint32_t ANumero) const override;                                  \
    TPlacesIndisponibilite Places(uint32_t ANumero) const override;                                \
    QString TexteDoublons() const override;                                                        \
    QString TexteSuppression() const override;                                                     \
    bool Fusionner(uint32_t ANumero, TPlacesIndisponibilite AEtendue,                              \
                   const TCardinalDynArray &AFusionnees, TPtr<IErreur> &AErreur) override;

// The first and last places of an unavailability, both included.
struct TPlacesIndisponibilite {
    uint32_t Debut = 0;
    uint32_t Fin = 0;
};

// The places of an unavailability lie in its session's places: one running past the end is
// cut there; one that starts past it, or ends before it starts, is deleted at the next
// attempt. Each table says where its places and its session are.
class TVerificateurPlacesIndisponibilite : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurPlacesIndisponibilite, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    virtual TPlacesIndisponibilite Places(const void *ARecord) const = 0;
    virtual void SetPlaceFin(void *ARecord, uint32_t APlaceFin) const = 0;
    virtual uint32_t Session(const void *ARecord) const = 0;
    virtual QString Texte() const = 0;
    void CorrigerArticle(void *ARecord) override;

private:
    uint32_t FPlacesSession = 0;
};

// The unavailabilities of one owner that overlap or touch, the tested one's included, merge
// into the tested one; the others are deleted. The merge is transitive.
class TVerificateurDoublonIndisponibilite : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDoublonIndisponibilite, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

protected:
    // The owner's other unavailabilities, and the tested one maybe.
    virtual TCardinalDynArray Candidats(uint32_t ANumero) const = 0;
    virtual TPlacesIndisponibilite Places(uint32_t ANumero) const = 0;
    virtual QString TexteDoublons() const = 0;
    virtual QString TexteSuppression() const = 0;
    // Through the table's service: the extent to ANumero, the merged ones deleted. False,
    // with AErreur its report, when the base has no such service.
    virtual bool Fusionner(uint32_t ANumero, TPlacesIndisponibilite AEtendue,
                           const TCardinalDynArray &AFusionnees, TPtr<IErreur> &AErreur) = 0;

private:
    TPlacesIndisponibilite FEtendue;
    // Ascending.
    TCardinalDynArray FFusionnees;
};

// A lost council deletes the unavailability.
class TVerificateurIndisponibiliteConseil_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurIndisponibiliteConseil_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The places, then the duplicates.
class TVerificateurIndisponibiliteConseil : public TVerificateurIndisponibiliteConseil_Base {
    TAV_CLASSE(TVerificateurIndisponibiliteConseil, TVerificateurIndisponibiliteConseil_Base)
public:
    using TVerificateurIndisponibiliteConseil_Base::TVerificateurIndisponibiliteConseil_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierPlacesIndisponibiliteConseil(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

class TVerificateurPlacesDeIndisponibiliteConseil : public TVerificateurPlacesIndisponibilite {
    TAV_CLASSE(TVerificateurPlacesDeIndisponibiliteConseil, TVerificateurPlacesIndisponibilite)
protected:
    TAV_PLACES_INDISPONIBILITE_SURCHARGES
};

class TVerificateurDoublonIndisponibiliteConseil : public TVerificateurDoublonIndisponibilite {
    TAV_CLASSE(TVerificateurDoublonIndisponibiliteConseil, TVerificateurDoublonIndisponibilite)
protected:
    TAV_DOUBLON_INDISPONIBILITE_SURCHARGES
};
