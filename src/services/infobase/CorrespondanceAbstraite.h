#pragma once

// The correspondence between part of a base and an InfoBase document. It knows resource
// types only by name (the element name of their primary container class): each type has
// its containers, numbered 1, 2, 3 ... in creation order, which is the "id" every document
// written carries. Numbers cross between the base, the document and a compared
// correspondence through one map per type and direction.
//
// Reading a document runs two passes so that an element may reference a later one: the
// first makes a container for every element and maps its "id", the second reads the
// attributes with references translated. A document comes from outside: an element without
// a usable "id", or two elements of one type with the same "id" (every reference to it
// would be ambiguous), are refused with EInfoBaseInvalide before anything is read.
//
// Writing into a base writes each container once, on first demand, a referenced container
// before the one that needs it; a chain of references that comes back to a container still
// being written is refused ("Référence circulaire") instead of looping.

#include "services/infobase/TextesInfoBase.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingCardinal.h"
#include "core/socle/Exceptions.h"
#include "core/xml/DomXml.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

class TBaseXi;
class TConteneur;
class TCorrespondance;
class TCorrespondanceBaseXML;
class TInfoBaseXML;

// The pass the correspondence is in.
enum TypeAction : uint8_t { Action_Aucune, LectureXML, LectureBase, EcritureBase, Comparaison };

// The resources a container references, by type.
struct TypeElementRess {
    QString Genre;
    TypeEnsembleCardinal Liste;
};
using TListesRess = QList<TypeElementRess>;

// The failure captured while writing a base: the type, the failing container and the
// containers of the same type involved.
struct TExceptionInfoBase {
    QString FType;
    uint32_t FNum = 0;
    TypeEnsembleCardinal FEns;
};

// Raised by a container's base writing when its resource cannot be written; the writing
// pass captures it (and nothing else) in FException.
class EConteneurBase : public Exception {
public:
    EConteneurBase(const QString &AMessage, const QString &AType, uint32_t ANum,
                   const TypeEnsembleCardinal &AEns = {})
        : Exception(AMessage), FType(AType), FNum(ANum), FEns(AEns) {}
    QString ClassName() const override { return QStringLiteral("EConteneurBase"); }
    QString FType;
    uint32_t FNum;
    TypeEnsembleCardinal FEns;
};

// The class operations of a container class: made without an instance. TClasseConteneurDe
// gives them for a container class C from its statics.
class TClasseConteneur {
public:
    virtual ~TClasseConteneur() = default;
    virtual std::unique_ptr<TConteneur> Create(uint32_t ANum,
                                               TCorrespondance *ACorrespondant) const = 0;
    virtual QString NomNoeudXML() const = 0;
    // False for a record the class cannot represent.
    virtual bool EstRessourceCorrecte(TBaseXi &, uint32_t, uint32_t) const { return true; }
    // The element's "id": required, 1 or more.
    virtual uint32_t PremierePasseXML(const TPtr<IElementXml> &AElement) const;
};
using TConteneurClass = const TClasseConteneur *;

template <class C> class TClasseConteneurDe final : public TClasseConteneur {
public:
    std::unique_ptr<TConteneur> Create(uint32_t ANum,
                                       TCorrespondance *ACorrespondant) const override {
        return std::make_unique<C>(ANum, ACorrespondant);
    }
    QString NomNoeudXML() const override { return C::NomNoeudXML(); }
    bool EstRessourceCorrecte(TBaseXi &ABase, uint32_t ANumero, uint32_t APere) const override {
        if constexpr (requires { C::EstRessourceCorrecte(ABase, ANumero, APere); })
            return C::EstRessourceCorrecte(ABase, ANumero, APere);
        else
            return true;
    }
};
// The one class object of C.
template <class C> TConteneurClass ClasseConteneur() {
    static const TClasseConteneurDe<C> classe;
    return &classe;
}

// The operations a container asks of the correspondence that owns it.
class TCorrespondance {
public:
    virtual ~TCorrespondance() = default;
    virtual uint32_t NumeroEcritDansBaseRessource(const QString &AType, uint32_t AId,
                                                  uint32_t APere) = 0;
    virtual uint32_t NumeroEquivalentBaseRessource(const QString &AType, uint32_t ANumeroBase,
                                                   uint32_t APere) = 0;
    virtual uint32_t NumeroEquivalentXMLRessource(const QString &AType, uint32_t AIdDocument) = 0;
    virtual uint32_t NumeroEquivalentComparaisonRessource(const QString &AType,
                                                          uint32_t AIdAutre) = 0;
    virtual bool EstDejaUtiliseParConteneur(const QString &AType, uint32_t ANumeroBase) = 0;
    virtual void SelectionnerRessourceAEnregistrer(const QString &AType, uint32_t AId) = 0;
    virtual bool IsSelected(const QString &AType, uint32_t AId) = 0;
    virtual TypeEnsembleCardinal ListeFils(const QString &AType, uint32_t AId) = 0;
    virtual TypeEnsembleCardinal GetSubEns(const QString &AType,
                                           const TypeEnsembleCardinal &AEns) = 0;
    virtual void AjouterALaRessource(const QString &AType, uint32_t APosition,
                                     const QString &AAutreType, uint32_t AAutreNumero) = 0;
    virtual uint32_t CreerRessource(const QString &AType) = 0;
    virtual uint32_t FilsRessource(const QString &AType, uint32_t APere,
                                   uint32_t ANumeroBaseFils) = 0;
    virtual uint32_t LireFils(const QString &AType, uint32_t APere,
                              const TPtr<IElementXml> &AElement) = 0;
    virtual TConteneur *GetConteneur(const QString &AType, uint32_t AId) = 0;
    virtual void AjouterErreur(const QString &AType, uint32_t ANumero, const QString &AMessage) = 0;
    virtual QList<uint32_t> GetKeys(const QString &AType) = 0;
    virtual bool HasKey(const QString &AType, uint32_t ANumeroBase) = 0;
    virtual MappingCardinalCardinal GetMap(const QString &AType, TypeAction AAction) = 0;
};

// One resource of the document and of the base. Secondary containers share their
// primary's element and base record, each adding its own attributes.
class TConteneur {
public:
    TConteneur(uint32_t ANum, TCorrespondance *ACorrespondant)
        : FNum(ANum), FCorrespondant(ACorrespondant) {}
    virtual ~TConteneur() = default;
    TConteneur(const TConteneur &) = delete;
    TConteneur &operator=(const TConteneur &) = delete;

    virtual void LectureBase(TBaseXi &, uint32_t) {}
    // The base number written; 0 when nothing was.
    virtual uint32_t EcritureBase(TBaseXi &, uint32_t, const QString &) { return 0; }
    virtual void EcritureRelationsBase(TBaseXi &, const QString &) {}
    // Reads (false) or writes (true) the attributes on the element; the "id" read or written.
    virtual uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) = 0;
    // Subclasses compare their fields and report differences with AjouterErreur.
    virtual bool CompareInfo(TConteneur &AAutre);
    virtual void SetGenre(const QString &) {}
    virtual void AjouterRess(const QString &, uint32_t) {}
    virtual void LireDepuisBase(TBaseXi &ABase, uint32_t ANumero);
    virtual uint32_t EcrireDansBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe);
    virtual bool DoitCreerNouveau() { return false; }
    virtual void SetParametre(const QString &, const QString &) {}
    virtual bool CompareInfoCont(TConteneur &AAutre);
    virtual uint32_t LireDansXML(const TPtr<IElementXml> &AElement);
    virtual void EcrireDansXML(const TPtr<IElementXml> &AElement);
    virtual void SupprimerRelationsBase(TBaseXi &ABase);
    virtual void SupprimerBase(TBaseXi &) {}
    static QString NomNoeudXML() { return QStringLiteral("TypeBase"); }

    uint32_t Num() const { return FNum; }
    TCorrespondance *Correspondant() const { return FCorrespondant; }
    const TListesRess &Depend() const { return FDepend; }
    const std::vector<std::unique_ptr<TConteneur>> &Secondaires() const { return FConteneur; }
    TInfoBaseXML *InfoBase() const { return FInfoBase; }
    void SetInfoBase(TInfoBaseXML *AInfoBase) { FInfoBase = AInfoBase; }
    void AjouteConteneur(std::unique_ptr<TConteneur> AConteneur);

protected:
    uint32_t NumeroEcritDansBase(const QString &AType, uint32_t AId, uint32_t APere);
    uint32_t NumeroEquivalentBase(const QString &AType, uint32_t ANumeroBase, uint32_t APere);
    uint32_t NumeroEquivalentXML(const QString &AType, uint32_t AIdDocument);
    uint32_t NumeroEquivalentComparaison(const QString &AType, uint32_t AIdAutre);
    void AjouterDependance(const QString &AType, uint32_t AId);

    uint32_t FNum;
    TCorrespondance *FCorrespondant;
    std::vector<std::unique_ptr<TConteneur>> FConteneur;
    TListesRess FDepend;
    TConteneur *FConteneurPere = nullptr;
    TInfoBaseXML *FInfoBase = nullptr;
};

// The factory of one type's containers.
class TGenerateurConteneur {
public:
    explicit TGenerateurConteneur(TConteneurClass APrimaire) : FConteneurPrimaire(APrimaire) {}
    void AjouteConteneur(TConteneurClass ASecondaire) {
        FConteneursSecondaires.push_back(ASecondaire);
    }
    void AjouterParametre(const QString &ANom, const QString &AValeur) {
        FParametres.append(ANom);
        FValeur.append(AValeur);
    }
    std::unique_ptr<TConteneur> GenererConteneur(uint32_t ANum,
                                                 TCorrespondance *ACorrespondant) const;
    bool EstRessourceCorrecte(TBaseXi &ABase, uint32_t ANumero, uint32_t APere) const {
        return FConteneurPrimaire->EstRessourceCorrecte(ABase, ANumero, APere);
    }
    uint32_t PremierePasseXML(const TPtr<IElementXml> &AElement) const {
        return FConteneurPrimaire->PremierePasseXML(AElement);
    }
    QString NomNoeudXML() const { return FConteneurPrimaire->NomNoeudXML(); }

private:
    TConteneurClass FConteneurPrimaire;
    std::vector<TConteneurClass> FConteneursSecondaires;
    QStringList FParametres;
    QStringList FValeur;
};
using TGenerateursConteneurs = std::vector<std::unique_ptr<TGenerateurConteneur>>;

// Information that spans several resources; takes part in every pass.
class TLienRessource {
public:
    virtual ~TLienRessource() = default;
    virtual void LireBase(TCorrespondanceBaseXML &, TBaseXi &) {}
    virtual void EcrireBase(TCorrespondanceBaseXML &, TBaseXi &) {}
    virtual void LireXML(TCorrespondanceBaseXML &, const TPtr<IElementXml> &) {}
    virtual void EcrireXML(TCorrespondanceBaseXML &, const TPtr<IElementXml> &, bool) {}
    virtual void SupprimerInfo() {}
    virtual bool Comparer(TCorrespondanceBaseXML &, TLienRessource &) { return true; }
};
using TLiensRessources = std::vector<std::unique_ptr<TLienRessource>>;

// The whole-base parameters of a document.
class TInfoBaseXML {
public:
    virtual ~TInfoBaseXML() = default;
    virtual void LireXML(const TPtr<IElementXml> &) {}
    virtual void LireBase(TBaseXi &) {}
    virtual void EcrireXML(const TPtr<IElementXml> &) {}
    virtual bool ComparerParametres(TInfoBaseXML &) { return true; }
    virtual bool CreerBase(TBaseXi &, const QString &) { return false; }
};

// The positions 0 .. ACount - 1, shuffled unless AGarderOrdre (a Fisher-Yates shuffle from
// the last position down, drawing from AGenerateur).
QList<uint32_t> OrdreDesConteneurs(uint32_t ACount, bool AGarderOrdre, std::mt19937 &AGenerateur);
// k -> B(A(k)) for each key k of A, with reverse lookup.
MappingCardinalCardinal ComposerCorrespondances(const MappingCardinalCardinal &A,
                                                const MappingCardinalCardinal &B);

class TCorrespondanceBaseXML : public TCorrespondance {
public:
    TCorrespondanceBaseXML(TGenerateursConteneurs AGenerateurs, TLiensRessources ALiens);
    ~TCorrespondanceBaseXML() override;

    uint32_t NumeroEcritDansBaseRessource(const QString &AType, uint32_t AId,
                                          uint32_t APere) override;
    uint32_t NumeroEquivalentBaseRessource(const QString &AType, uint32_t ANumeroBase,
                                           uint32_t APere) override;
    uint32_t NumeroEquivalentXMLRessource(const QString &AType, uint32_t AIdDocument) override;
    uint32_t NumeroEquivalentComparaisonRessource(const QString &AType, uint32_t AIdAutre) override;
    bool EstDejaUtiliseParConteneur(const QString &AType, uint32_t ANumeroBase) override;
    void SelectionnerRessourceAEnregistrer(const QString &AType, uint32_t AId) override;
    bool IsSelected(const QString &AType, uint32_t AId) override;
    TypeEnsembleCardinal ListeFils(const QString &AType, uint32_t AId) override;
    TypeEnsembleCardinal GetSubEns(const QString &AType, const TypeEnsembleCardinal &AEns) override;
    void AjouterALaRessource(const QString &AType, uint32_t APosition, const QString &AAutreType,
                             uint32_t AAutreNumero) override;
    uint32_t CreerRessource(const QString &AType) override;
    uint32_t FilsRessource(const QString &AType, uint32_t APere, uint32_t ANumeroBaseFils) override;
    uint32_t LireFils(const QString &AType, uint32_t APere,
                      const TPtr<IElementXml> &AElement) override;
    TConteneur *GetConteneur(const QString &AType, uint32_t AId) override;
    void AjouterErreur(const QString &AType, uint32_t ANumero, const QString &AMessage) override;
    QList<uint32_t> GetKeys(const QString &AType) override;
    bool HasKey(const QString &AType, uint32_t ANumeroBase) override;
    MappingCardinalCardinal GetMap(const QString &AType, TypeAction AAction) override;

    // Writes every container into the base, then the links; answers the error list.
    TDynErreurAbs EcrireBase(TBaseXi &ABase, const QString &APrefixe);

    // Must be set before containers are made: each receives it.
    void SetInfoBase(TInfoBaseXML *AInfoBase) { FInfoBase = AInfoBase; }
    void PreparerLectureBase(TBaseXi &ABase);
    void AjouterElements(TBaseXi &ABase, const QString &AType, const QList<uint32_t> &ANumeros);
    void PremierePasseXML(const QString &AType, const TPtr<IElementXml> &AElement);
    void LireXML(const TPtr<IElementXml> &ARacine);
    void EcrireXML(const TPtr<IElementXml> &ARacine);
    // The failing resource of FException with everything it needs; with AMelanger its type's
    // resources come shuffled from ASemence.
    void EcrireEchecXML(const TPtr<IElementXml> &ARacine, bool AMelanger, uint32_t ASemence);
    TDynErreurAbs ComparerCorrespondance(TCorrespondanceBaseXML &AAutre, TBaseXi &ABase);

    TypeAction Action() const { return FAction; }
    const QStringList &Types() const { return FTypes; }
    int32_t PositionType(const QString &AType) const;
    uint32_t NombreConteneurs(const QString &AType) const;
    const TDynErreurAbs &Erreurs() const { return FErreurs; }
    bool HasException() const { return FHasException; }
    const TExceptionInfoBase &ExceptionCapturee() const { return FException; }
    const TLiensRessources &Liens() const { return FLienRessources; }

private:
    struct TEtatType;
    TEtatType *Etat(const QString &AType);
    uint32_t CreerEtAssocier(TEtatType &AEtat, uint32_t ANumeroBase,
                             const TPtr<IElementXml> &AElement);
    void EcrireConteneurEtFils(TEtatType &AEtat, uint32_t AId, const TPtr<IElementXml> &ARacine);

    TypeAction FAction = Action_Aucune;
    TBaseXi *FBaseXi = nullptr;
    TGenerateursConteneurs FGenerateurs;
    QStringList FTypes;
    std::vector<std::unique_ptr<TEtatType>> FEtats;
    TLiensRessources FLienRessources;
    TCorrespondanceBaseXML *FBaseComp = nullptr;
    TDynErreurAbs FErreurs;
    TExceptionInfoBase FException;
    bool FHasException = false;
    QString FPrefix;
    TInfoBaseXML *FInfoBase = nullptr;
    // The containers being written, outermost first, to name a circular chain.
    std::vector<std::pair<int32_t, uint32_t>> FEnEcriture;
};
