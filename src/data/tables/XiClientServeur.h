#pragma once

#include "data/tables/IndexComparaison.h"
#include "data/tables/NotificationXi.h"
#include "data/tables/XiCourant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TAssocParGenreValeurEtTable;
class TBaseXi;
class TReferencementsXi;
class TReferencement;

// A table of the base: persistent identifiers, checked writes that raise, references to
// and from other tables, and the notices of its changes.
//
// The identifier field is the record's field "Ident" (case ignored) when it is a
// Cardinal; the table then hands out 1, 2, 3 ... in creation order (DernierIdent) and,
// unless its ident mode is modeNonIndexe, keeps the index "ident".
class TXiClientServeur_ : public TXiCourant {
    TAV_CLASSE_XI(TXiClientServeur_, TXiCourant)

public:
    // AModeIdent: how the ident index holds the rows (unique in the base; a local copy of
    // a base table passes modeNonUnique; modeNonIndexe builds none).
    TXiClientServeur_(const QString &ANomClasse, const TDescriptionEnregistrement *AArticle,
                      TypeModeIndexation AModeIdent = TypeModeIndexation::modeUnique);
    ~TXiClientServeur_() override;

    // --- identifiers ---
    bool AIdents() const { return FOffsetIdent >= 0; }
    uint32_t DernierIdent() const { return FDernierIdent; }
    // Raised to AIdent when higher (rows loaded from a file).
    void AjusterDernierIdent(uint32_t AIdent);
    TIndexComparaison_ *IndexIdent() const { return FIndexIdent; }
    TypeModeIndexation ModeIndexIdent() const { return FModeIdent; }
    // 0 for 0, an unknown value, or a table without identifiers or ident index.
    uint32_t NumeroDeIdent(uint32_t AIdent) const;
    uint32_t IdentDeNumero(uint32_t ANumero) const;
    // 0 gives 0; a value naming no article raises EExceptionArticleInexistant.
    uint32_t NumeroDeIdentObligatoire(uint32_t AIdent) const;
    uint32_t IdentDeNumeroObligatoire(uint32_t ANumero) const;
    // The identifier field of a record; nothing (0) without identifiers.
    uint32_t IdentDe(const void *ARecord) const;
    void SetIdentDe(void *ARecord, uint32_t AIdent) const;

    // --- checked writes (they raise) ---
    // Checks every reference, gives the next identifier, creates; the new number.
    uint32_t Creer(const void *ARecord);
    // Checks existence, the changed references and the identifier, then writes.
    void Modifier(uint32_t ANumero, const void *ARecord, bool ANotifier = true);
    // Refused, nothing deleted, when a row outside the list refers to one of them. The
    // flag is accepted and ignored (there is no cascade).
    void Supprimer(const TCardinalDynArray &ANumeros, bool AIgnore = false);
    // The checks of Creer's references, without writing.
    void VerifierReferencements(const void *ARecord) const;
    void VerifierReferences(const void *ARecord) const { VerifierReferencements(ARecord); }
    void VerifierReferencesArticle(const void *ARecord) const { VerifierReferencements(ARecord); }

    // --- declarations the base calls, in this order, once every table exists ---
    // The genre association, before DeclarerReferencements.
    void DefinirAssociation(TAssocParGenreValeurEtTable *AAssoc) { FAssoc = AAssoc; }
    TAssocParGenreValeurEtTable *Association() const { return FAssoc; }
    // Empty; an override calls the inherited one first.
    virtual void DeclarerReferencements();
    // Clears every reference's forbidden values; an override then declares its own.
    virtual void DeclarerValeursInterdites();
    virtual void DefinirBase(TBaseXi *ABase);
    TBaseXi *BaseXi() const { return FBaseXi; }
    // Where the checked writes send their notices (the base's publisher); not owned.
    void SetNotification(INotificationXi *ANotification) { FNotification = ANotification; }
    INotificationXi *Notification() const { return FNotification; }

    // --- references (the rules live in TReferencementsXi) ---
    void DeclarerReferencement(const QStringList &AChamps, TXiClientServeur_ *ACible, bool ANullAutorise);
    void DeclarerReferencementParIdent(const QStringList &AChamps, TXiClientServeur_ *ACible, bool ANullAutorise);
    void DeclarerReferencementParGenre(const TInfoType *AGenre, bool AParIdent, const QStringList &AChamps,
                                       const QString &AChampGenre, bool ANullAutorise);
    void DeclarerValeurInterdite(const QString &AChamp, uint32_t AValeur);
    void DeclarerValeurInterditeParGenre(const QString &AChamp, int32_t AGenre, uint32_t AValeur);
    // While set, every reference of this table accepts 0.
    void SetToleranceReferenceZero(bool ATolerer) { FToleranceZero = ATolerer; }
    bool ToleranceReferenceZero() const { return FToleranceZero; }
    TReferencementsXi &Referencements() const { return *FReferencements; }

    // --- sorted keys ---
    // The first unique comparison index other than the ident index; nil when none.
    TIndexComparaison_ *PremiereCleUnique() const;

protected:
    void RestaurerEtat(const TEtatXi &AEtat) override;

private:
    int32_t FOffsetIdent = -1;
    TypeModeIndexation FModeIdent;
    TIndexComparaison_ *FIndexIdent = nullptr;
    TBaseXi *FBaseXi = nullptr;
    TAssocParGenreValeurEtTable *FAssoc = nullptr;
    INotificationXi *FNotification = nullptr;
    bool FToleranceZero = false;
    std::unique_ptr<TReferencementsXi> FReferencements;
};

// The typed face of a client-server table: the same code for every record type.
template <class T> class TXiClientServeur : public TXiDe<T, TXiClientServeur_> {
public:
    using TXiDe<T, TXiClientServeur_>::TXiDe;
    using TXiClientServeur_::Creer;
    using TXiClientServeur_::Modifier;
    uint32_t Creer(const T &ARecord) { return TXiClientServeur_::Creer(&ARecord); }
    void Modifier(uint32_t ANumero, const T &ARecord, bool ANotifier = true) {
        TXiClientServeur_::Modifier(ANumero, &ARecord, ANotifier);
    }
    TGestionCourant<T> &Courant() { return static_cast<TGestionCourant<T> &>(this->GestionCourant()); }
    TIndexComparaison<T> *CreerIndex(bool AUnique, const QStringList &AChamps) {
        return TIndexComparaison<T>::CreerDepuisChamps(*this, AUnique, AChamps);
    }
    TIndexComparaison<T> *CreerIndexAvecMode(TModeArticle AMode, const QStringList &AChamps) {
        return TIndexComparaison<T>::CreerDepuisChampsAvecMode(*this, TAuxDeclIndex::ParArticle(std::move(AMode)),
                                                               AChamps);
    }

protected:
    std::unique_ptr<TGestionCourant_> CreerGestionCourant() override {
        return std::make_unique<TGestionCourant<T>>(*this);
    }
};
