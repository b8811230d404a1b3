#pragma once

#include "data/net/NetTable.h"

#include "data/tables/references/XiClientServeur.h"

#include "core/conteneurs/Version.h"
#include "core/socle/Exceptions.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TActionPostLectureArticle;
class TBaseXi;
class TDictionnaireConvertisseurs;
class TNetBase;
class TNetXi;

// A conversion whose result answers it drops the article being read, with no error.
struct IAbandonLectureArticle : IInterface {
    TAV_GUID("{54D5B2A6-FE2F-4882-9261-C4B0C06E85D1}")

protected:
    ~IAbandonLectureArticle() = default;
};

class TErreurAbandonLectureArticle : public TErreur, public IAbandonLectureArticle {
    TAV_INTERFACES(TErreurAbandonLectureArticle, TErreur, IAbandonLectureArticle)
    TAV_CLASSE_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)
public:
    using TErreur::TErreur;
};

// Writing through a layout that only reads (an older layout).
TAV_EXCEPTION(EAbstractError, Exception)

// Told of each article written or read: the stream positions before its marker and after
// its record, its identifier, its rank (in the table's order when written, in the file's
// when read, from 1) and the header's count.
class IObservateurArticlesNet {
public:
    virtual void ArticleNet(TNetXi &ANet, int64_t APositionAvant, int64_t APositionApres,
                            uint32_t AIdent, int32_t ARang, uint32_t ANombre, bool AEcriture) = 0;

protected:
    ~IObservateurArticlesNet() = default;
};

// Told of each article that could not be written.
class ITraceurArticleNonEcrit {
public:
    virtual void ArticleNonEcrit(TNetXi &ANet, uint32_t ANumero) = 0;

protected:
    ~ITraceurArticleNonEcrit() = default;
};

// What a layout's virtual constructor receives from the registration.
struct TParametresNetXi {
    TNetBase *Base = nullptr;
    TClass ClasseXi = nullptr;
    QString Tag;
    TypeVersion VersionMin;
    uint32_t TailleEstimee = 0;
    uint8_t Option = 0;
    bool Chiffre = false;
};

// A layout class as the registration sees it: its virtual constructor.
using TClasseNetXi = TPtr<TNetXi> (*)(const TParametresNetXi &AParametres);
template <class L> TClasseNetXi ClasseNetXi() {
    return [](const TParametresNetXi &AParametres) -> TPtr<TNetXi> {
        return TPtr<TNetXi>(Creer<L>(AParametres).get());
    };
}

// The stored form of one in-memory table (or of an obsolete one, with no table): reads
// and writes its framing (header, then "ArTi" and a record, or "AnEc" alone, per article)
// and leaves the conversions to the typed levels. It stays the table's persistence while
// it lives. The stored base must go before its in-memory base.
class TNetXi : public TCustomNetTable, public IPersistanceXi {
    TAV_CLASSE(TNetXi, TCustomNetTable)
public:
    static constexpr int32_t KMaxErreursArticles = 1000;

    // ANet, AArticle: the stored and the in-memory record of the layout.
    TNetXi(const TParametresNetXi &AParametres, const TDescriptionEnregistrement *ANet,
           const TDescriptionEnregistrement *AArticle);
    ~TNetXi() override;
    void Destroy() override;

    QString Nom() const override { return FTag; }
    const QString &Tag() const { return FTag; }
    TNetBase *NetBase() const { return FNetBase; }
    TBaseXi *BaseXi() const { return FBaseXi; }
    TXiClientServeur_ *Table() const { return FTable; }
    const TypeVersion &VersionMin() const { return FVersionMin; }
    uint32_t NombreArticlesEntete() const { return FNombreArticles; }
    void SetNombreArticlesEntete(uint32_t ANombre) { FNombreArticles = ANombre; }
    uint32_t ArticlesParBloc() const { return FArticlesParBloc; }
    uint8_t Option() const { return FOption; }
    // False while read from the data section, true while written, the command's own flag
    // while a recorded change is replayed.
    bool Verification() const { return FVerification; }
    void SetVerification(bool AVerification) { FVerification = AVerification; }
    TDictionnaireConvertisseurs *Convertisseurs() const { return FConvertisseurs; }
    void SetConvertisseurs(TDictionnaireConvertisseurs *AConvertisseurs) {
        FConvertisseurs = AConvertisseurs;
    }
    void AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction);
    void SetObservateur(IObservateurArticlesNet *AObservateur) { FObservateur = AObservateur; }
    // The class name of the in-memory table, "Table obsolète et supprimée" without one.
    QString NomClasseTable() const;
    // "Article inexistant <tag> (<class of the stored form>)".
    QString MessageArticleInexistant() const;

    // --- reading, in the base file object's order ---
    virtual TPtr<IErreur> AvantLectureTable() { return {}; }
    // The two u32; the table's counter is raised to the highest identifier read.
    void LireEntete(IFormatter *AFormateur);
    // The counted articles, their errors under "LireDonnee <tag> : Erreur chargement"
    // (the first 1000). A corrupt marker raises EExceptionLectureFichier.
    TPtr<IErreur> LireDonnee(IFormatter *AFormateur);
    // The table's initial rows, then its post-table converters.
    virtual TPtr<IErreur> TraiterConvertisseursPostTable();
    // AvantLectureTable, the header, the articles and the post-table step; errors
    // gathered, never raised.
    TPtr<IErreur> LireTable(IFormatter *AFormateur);

    // --- writing ---
    // The table's DernierIdent, then the count: every article, or the listed identifiers
    // that still have one (a partial write).
    void EcrireEntete(IFormatter *AFormateur);
    // The articles counted by the header, errors under "Erreur écriture données de la
    // table <tag>"; a full write whose count differs from the header's raises
    // EExceptionEcritureFichier "Erreur nombre articles écrits".
    TPtr<IErreur> EcrireDonnee(IFormatter *AFormateur);
    TPtr<IErreur> EcrireArticle(IFormatter *AFormateur, uint32_t ANumero);
    TPtr<IErreur> EcrireTable(IFormatter *AFormateur);

    uint32_t NombreArticles() const { return GetNombreArticles(FTable); }

    // --- hooks of the layouts ---
    virtual TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                              const void *AArticle);
    virtual void ApresCreationArticle(uint32_t) {}
    virtual void ApresModificationArticle(uint32_t) {}
    // Each change is also told to the base, which may record it as a command.
    void ApresCreationXi(uint32_t ANumero) override;
    void ApresModificationXi(uint32_t ANumero) override;
    void AvantSuppressionXi(const TCardinalDynArray &ANumeros) override;

    // --- recorded changes ---
    // The stored record of an article, as an element of this table holds it (enciphered for
    // an encrypted table).
    QByteArray EnregistrementNet(uint32_t ANumero);
    // Replays a change: AGenre 0 creation, 1 modification, 2 deletion (of the identifier's
    // article). The check flag is AVerification meanwhile; the conversion gets flag 1 for a
    // change, 0 for a creation.
    TPtr<IErreur> AppliquerCommande(uint8_t AGenre, uint32_t AIdent,
                                    const QByteArray &AEnregistrement, bool AVerification);

    // --- the typed levels ---
    virtual void ConvertirTamponDepuisNet(TPtr<IErreur> &AErreurs, void *AArticle,
                                          uint8_t AFlag) = 0;
    virtual void ConvertirTamponVersNet(TPtr<IErreur> &AErreurs, const void *AArticle,
                                        uint8_t AFlag, uint32_t ANumero) = 0;

protected:
    TPtr<IErreur> SerialiserEntete(IFormatter *AFormateur) override;
    TPtr<IErreur> SerialiserContenu(IFormatter *AFormateur) override;
    TPtr<IErreur> AvantDeserialisation(IFormatter *) override { return AvantLectureTable(); }
    TPtr<IErreur> DeserialiserEntete(IFormatter *AFormateur) override;
    TPtr<IErreur> DeserialiserContenu(IFormatter *AFormateur) override;
    TPtr<IErreur> ApresDeserialisation(IFormatter *) override {
        return TraiterConvertisseursPostTable();
    }

private:
    TPtr<IErreur> LireArticle(IFormatter *AFormateur);
    void EcrireMarqueur(IFormatter *AFormateur, const char *AMarqueur);
    // The unique index that holds a row with the same key, or nil.
    TIndexComparaison_ *IndexRefusant(const void *AArticle) const;

    QString FTag;
    TNetBase *FNetBase;
    TBaseXi *FBaseXi;
    TXiClientServeur_ *FTable;
    TypeVersion FVersionMin;
    const TDescriptionEnregistrement *FDescriptionArticle;
    void *FArticle = nullptr;
    uint32_t FNombreArticles = 0;
    // The rank in the file of the article being read, for the observer.
    int32_t FRangLecture = 0;
    QString FTitreConvertion;
    uint32_t FArticlesParBloc;
    uint8_t FOption;
    bool FVerification = false;
    TCardinalDynArray FNumerosAEcrire;
    std::vector<std::unique_ptr<TActionPostLectureArticle>> FActions;
    TDictionnaireConvertisseurs *FConvertisseurs = nullptr;
    IObservateurArticlesNet *FObservateur = nullptr;
};
