#pragma once

#include "data/tables/coeur/NotificationXi.h"
#include "data/tables/coeur/XiType.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/XiCourant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TAssocParGenreValeurEtTable;
class TBaseXi;
class TReferencementsXi;
class TReferencement;

// Told after the table made a change through its checked writes: the table's stored form,
// or the placeholder of a table that is not stored. Not owned by the table.
class IPersistanceXi {
public:
    virtual void ApresCreationXi(uint32_t ANumero) = 0;
    virtual void ApresModificationXi(uint32_t ANumero) = 0;
    // Before the rows go (some numbers may name no row).
    virtual void AvantSuppressionXi(const TCardinalDynArray &) {}

protected:
    ~IPersistanceXi() = default;
};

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
    // Lower too: the rows' identifiers were given again from 1 (a renumbering).
    void SetDernierIdent(uint32_t AIdent);
    TIndexComparaison_ *IndexIdent() const { return FIndexIdent; }
    TypeModeIndexation ModeIndexIdent() const { return FModeIdent; }
    // Builds the index "ident" and keeps it as the identifier index (the constructor does,
    // unless the mode is modeNonIndexe); nil, nothing built, without identifiers or when
    // the index exists already.
    TIndexComparaison_ *DeclarerIndexIdent(bool AUnique);
    TIndexComparaison_ *CreerIndexIdent(bool AUnique) { return DeclarerIndexIdent(AUnique); }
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
    void SetPersistance(IPersistanceXi *APersistance) { FPersistance = APersistance; }
    IPersistanceXi *Persistance() const { return FPersistance; }

    // --- references (the rules live in TReferencementsXi) ---
    void DeclarerReferencement(const QStringList &AChamps, TXiClientServeur_ *ACible,
                               bool ANullAutorise);
    void DeclarerReferencementParIdent(const QStringList &AChamps, TXiClientServeur_ *ACible,
                                       bool ANullAutorise);
    // AGenresAdmis, when not empty: the only genre ordinals the checked writes accept.
    void DeclarerReferencementParGenre(const TInfoType *AGenre, bool AParIdent,
                                       const QStringList &AChamps, const QString &AChampGenre,
                                       bool ANullAutorise, const QList<int32_t> &AGenresAdmis = {});
    void DeclarerValeurInterdite(const QString &AChamp, uint32_t AValeur);
    void DeclarerValeurInterditeParGenre(const QString &AChamp, int32_t AGenre, uint32_t AValeur);
    // While set, every reference of this table accepts 0.
    void SetToleranceReferenceZero(bool ATolerer) { FToleranceZero = ATolerer; }
    bool ToleranceReferenceZero() const { return FToleranceZero; }
    TReferencementsXi &Referencements() const { return *FReferencements; }
    // A row of ATable points at ANumero through a reference ATable declared.
    bool EstReferenceHorsTable(uint32_t ANumero, const TXiClientServeur_ &ATable) const;

    // --- sorted keys ---
    // The first unique comparison index other than the ident index; nil when none.
    TIndexComparaison_ *PremiereCleUnique() const;
    // The sorted indexes declared through CreerIndex / CreerIndexAvecMode and the ident
    // index, in declaration order.
    const std::vector<TIndexComparaison_ *> &IndexTries() const { return FIndexTries; }

    // Also raises DernierIdent to the new row's identifier (rows read from a file).
    uint32_t CreerArticle(const void *ARecord) override;
    using TXiCourant::SupprimerNumeros;
    void RestaurerEtat(const TEtatXi &AEtat) override;

protected:
    // Keeps an index built for this table among its sorted indexes.
    TIndexComparaison_ *NoterIndex(TIndexComparaison_ *AIndex) {
        FIndexTries.push_back(AIndex);
        return AIndex;
    }

private:
    class TTamponEnregistrement;
    bool Ecoute() const { return FNotification && FNotification->AEcouteurs(*this); }
    void Notifier(TypeOperation AOperation, const TCardinalDynArray &ANumeros,
                  const void *ARecords = nullptr);
    // A key record holding AIdent in its identifier field, for the ident index.
    const void *CleIdent(uint32_t AIdent) const;

    int32_t FOffsetIdent = -1;
    TypeModeIndexation FModeIdent;
    TIndexComparaison_ *FIndexIdent = nullptr;
    TBaseXi *FBaseXi = nullptr;
    TAssocParGenreValeurEtTable *FAssoc = nullptr;
    INotificationXi *FNotification = nullptr;
    IPersistanceXi *FPersistance = nullptr;
    bool FToleranceZero = false;
    std::unique_ptr<TReferencementsXi> FReferencements;
    std::vector<TIndexComparaison_ *> FIndexTries;
    // Zeroed bytes of one record, the identifier field set per lookup.
    std::unique_ptr<uint64_t[]> FCleIdent;
    // The copy a creation numbers and hands on; a nested creation makes its own.
    std::unique_ptr<TTamponEnregistrement> FTampon;
};

// The typed face of a client-server table: the same code for every record type.
template <class T> class TXiClientServeur : public TXiDe<T, TXiClientServeur_>, public IXiType<T> {
public:
    using TXiDe<T, TXiClientServeur_>::TXiDe;
    using TXiClientServeur_::Creer;
    using TXiClientServeur_::Modifier;
    using TXiClientServeur_::VerifierReferencements;
    uint32_t Creer(const T &ARecord) { return TXiClientServeur_::Creer(&ARecord); }
    void Modifier(uint32_t ANumero, const T &ARecord, bool ANotifier = true) {
        TXiClientServeur_::Modifier(ANumero, &ARecord, ANotifier);
    }
    void VerifierReferencements(const T &ARecord) const {
        TXiClientServeur_::VerifierReferencements(&ARecord);
    }

    TCustomXi *GetTable() override { return this; }

    // Clears the caller's record, then reads; raises EExceptionArticleInexistant when
    // absent (0 included).
    void LireExistant(uint32_t ANumero, T &ARecord) const {
        this->ViderArticle(&ARecord);
        ARecord = this->GetExistant(ANumero);
    }
    // The live record, readable in place, or false and nil.
    bool TrouverArticle(uint32_t ANumero, T *&ARecord) const {
        ARecord = static_cast<T *>(this->Contenu(ANumero));
        return ARecord != nullptr;
    }
    // The live record in place; raises EExceptionArticleInexistant when absent.
    T *GetArticleExistant(uint32_t ANumero) const {
        return &this->GetArticle(ANumero, TypeModeAcces::maExistant)->Contenu;
    }
    // A lookup found nothing.
    static bool EstArticleVide(const T *ARecord) { return ARecord == nullptr; }

    TGestionCourant<T> &Courant() {
        return static_cast<TGestionCourant<T> &>(this->GestionCourant());
    }
    TIndexComparaison<T> *CreerIndex(bool AUnique, const QStringList &AChamps) {
        return static_cast<TIndexComparaison<T> *>(
            this->NoterIndex(TIndexComparaison<T>::CreerDepuisChamps(*this, AUnique, AChamps)));
    }
    TIndexComparaison<T> *CreerIndexAvecMode(TModeArticle AMode, const QStringList &AChamps) {
        return static_cast<TIndexComparaison<T> *>(
            this->NoterIndex(TIndexComparaison<T>::CreerDepuisChampsAvecMode(
                *this, TAuxDeclIndex::ParArticle(std::move(AMode)), AChamps)));
    }

protected:
    std::unique_ptr<TGestionCourant_> CreerGestionCourant() override {
        return std::make_unique<TGestionCourant<T>>(*this);
    }
};
