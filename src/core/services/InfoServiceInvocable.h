#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/InfoType.h"
#include "core/socle/Exceptions.h"

#include <QList>
#include <QString>

#include <cstdint>

struct IFormatter;
class TInfoMethodeServiceInvocable;
class TInfoParametreServiceInvocable;
class TypeListeInfoParametresServiceInvocable;

// How a parameter travels, a set held in one byte: the caller's value goes to the callee
// (mpEntrant), the callee's value comes back (mpSortant), the native call passes the
// value's address rather than the value (mpParReference).
enum class TypeModeParametre : uint8_t { mpEntrant, mpSortant, mpParReference };
TAV_INFO_TYPE_ENUMERATION(TypeModeParametre, u"mpEntrant", u"mpSortant", u"mpParReference")
using TypeModesParametre = uint8_t;
constexpr TypeModesParametre mpEntrant = 1;
constexpr TypeModesParametre mpSortant = 2;
constexpr TypeModesParametre mpParReference = 4;

// The argument frame of one call, laid out like a native call: three 8-byte header words
// (word 0 receives a result returned in a register), the self slot at offset 24, then one
// slot per parameter in declaration order: 8 bytes for a parameter passed by reference
// (the slot holds the value's address), otherwise the value itself, its size rounded up
// to 8. A frame is TaillePile + 24 bytes, 16-aligned. Values held in a frame slot are
// borrowed bitwise copies: their owner is the caller or a holder, never the frame.
using TTrameAppel = uint8_t *;
constexpr int32_t TailleEnteteTrame = 24;

// Sizes and offsets of a description are computed in 64 bits, since a peer's description
// may announce anything: AValeur rounded up to a multiple of AMultiple (unchanged for a
// multiple of 0).
int64_t ArrondirAuMultiple(int64_t AValeur, int64_t AMultiple);
// A size or offset that must fit 32 bits; beyond, EReadError "Erreur de lecture du flux".
int32_t TailleDansLesBornes(int64_t ATaille);

// An object of class ARecue arrived where the description declares AAttendue (or a class
// derived from it): EInvalidCast.
[[noreturn]] void LeverObjetDAutreClasse(TClass ARecue, const QString &AAttendue);

// A per-call holder of one value, made by the parameter's serialiser; FAdresseValeur is
// the address of the value it holds.
class TConteneurParametre {
public:
    explicit TConteneurParametre(const QString &ANom) : FNom(ANom) {}
    TConteneurParametre(const TConteneurParametre &) = delete;
    TConteneurParametre &operator=(const TConteneurParametre &) = delete;
    virtual ~TConteneurParametre();

    QString FNom;
    void *FAdresseValeur = nullptr;
};

// The object that carries the values of one native type across a call (the parameter
// serialisers). Holders are plain objects: LibererConteneur finalises the value and
// deletes the holder.
struct ISerialisateurParametre : IInterface {
    TAV_GUID("{BAC53061-D6D5-4963-857D-48129418906F}")
    virtual TConteneurParametre *CreerConteneur(const QString &ANom) = 0;
    virtual void LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) = 0;
    // Hooks of the calling side, before an input value is taken from the frame and after
    // an output value was put back into it.
    virtual void PreparerEntree(TTrameAppel ATrame, TConteneurParametre *AConteneur) = 0;
    virtual void TerminerSortie(TTrameAppel ATrame, TConteneurParametre *AConteneur) = 0;
    // One native value; ALiberer also frees the objects the destination owned.
    virtual void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) = 0;
    // Releases what the value holds and clears it; ALiberer also frees owned objects.
    virtual void FinaliserValeur(void *AAdresse, bool ALiberer) = 0;
    // AEntreeSortie: the value exists on the reading side already (an in-out parameter);
    // objects are then read into the existing instance.
    virtual void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur,
                              TClass AFormat, bool AEntreeSortie) = 0;
    virtual void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                            bool AEntreeSortie) = 0;
    // The native facts the layout needs.
    virtual int32_t TailleValeur() = 0;
    virtual int32_t Alignement() = 0;
    virtual bool EstTypeGere() = 0;
    virtual bool EstFlottant() = 0;
    virtual int32_t NombreEmplacements() = 0;
};

// Answered by the serialisers of records and arrays, whose fields or elements are
// sub-parameters reached by a path ("ATableauEleves.Elements.NumeroEleve").
struct ISerialisateurAvecSousParametres : IInterface {
    TAV_GUID("{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}")
    virtual TypeListeInfoParametresServiceInvocable
    GetListeInfoParametreDeNom(const QString &AChemin) = 0;
};

// Answered by serialisers that need another parameter's value from the frame (a row
// number sent with its genre): they receive that parameter's path list, innermost first.
struct ISerialisateurAvecCouplage : IInterface {
    TAV_GUID("{06AC2CF6-185F-44F1-9684-6DB1AB0EE729}")
    virtual void Coupler(const TypeListeInfoParametresServiceInvocable &AChemin) = 0;
};

// The description of one parameter, of the result ("Result"), of a record field or of
// the elements of an array. A plain object, freed by the list that owns it.
class TInfoParametreServiceInvocable : public TObjetInterfacable,
                                       public IFSTout,
                                       public IFSSerialisationGeneriqueV1,
                                       public IFSSerialisationGeneriqueV1SousParametre,
                                       public IFSPourTrace {
    TAV_INTERFACES(TInfoParametreServiceInvocable, TObjetInterfacable, IFSTout,
                   IFSSerialisationGeneriqueV1, IFSSerialisationGeneriqueV1SousParametre,
                   IFSPourTrace)
    TAV_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable)
public:
    TInfoParametreServiceInvocable();

    QString Nom;
    // The slot's offset in the frame; 0 for a result returned in a register; inside a
    // record or array, the offset of the field or element within the value.
    int32_t Offset = 0;
    TypeModesParametre ModesAPriori = 0;
    // The modes the call uses, derived from ModesAPriori by the layout.
    TypeModesParametre Modes = 0;
    TPtr<ISerialisateurParametre> Serialisateur;
    // The receiving side does not free the value (an object) after the call.
    bool NePasLibererLaValeur = false;
    // Stands for many values (the elements of an array).
    bool PlusieursParametres = false;

    // The value's address in the frame: the slot, or the address the slot holds when
    // the parameter is passed by reference.
    void *AdresseValeur(TTrameAppel ATrame) const;
    void EcrireAdresseValeur(TTrameAppel ATrame, void *AAdresse) const;
    bool EstEntreeSortie() const { return Modes == (mpEntrant | mpSortant); }
    bool EstParReference() const { return (Modes & mpParReference) != 0; }

    TConteneurParametre *CreerConteneur() const;
    // These three free owned objects only when asked and NePasLibererLaValeur is false.
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) const;
    void FinaliserValeur(void *AAdresse, bool ALiberer) const;
    void LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) const;
    void PreparerEntree(TTrameAppel ATrame, TConteneurParametre *AConteneur) const;
    void TerminerSortie(TTrameAppel ATrame, TConteneurParametre *AConteneur) const;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) const;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) const;
    int32_t TailleValeur() const;
    int32_t Alignement() const;
    bool EstTypeGere() const;
    int32_t NombreEmplacements() const;
    bool EstFlottantEnRegistre() const;
    // TailleValeur rounded up to a multiple of 8.
    int64_t TailleSurPile() const;
    // TailleValeur is 1, 2, 4 or 8.
    bool TailleStandard() const;
    bool RenvoyeDansRegistre() const;

    // The complete form: Nom, ModesAPriori, the serialiser object, the two Booleans.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // The V1 form: Nom, the offset less 8 (0 for 0), Modes, the serialiser, the two Booleans.
    // Reading skips the offset and takes the modes as ModesAPriori: the layout is the
    // reader's own.
    void SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    // The V1 form of a field or of the elements: the offset as it is.
    void SerialiserSousParametre(IFormatter *AFormateur, TClass AFormat) override;
    void DeserialiserSousParametre(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    void EcrireV1(IFormatter *AFormateur, TClass AFormat, int32_t AOffset);
    void LireV1(IFormatter *AFormateur, TClass AFormat);
    // The serialiser; a parameter without one cannot be laid out nor marshalled.
    ISerialisateurParametre *Ser() const;
};

// A list of parameter descriptions in declaration order (the result first). An owning
// list frees its entries; copies and lists answered by path lookups never own them.
class TypeListeInfoParametresServiceInvocable {
public:
    TypeListeInfoParametresServiceInvocable() = default;
    explicit TypeListeInfoParametresServiceInvocable(bool AProprietaire)
        : FProprietaireInfoParametres(AProprietaire) {}
    TypeListeInfoParametresServiceInvocable(const TypeListeInfoParametresServiceInvocable &AAutre);
    TypeListeInfoParametresServiceInvocable &
    operator=(const TypeListeInfoParametresServiceInvocable &AAutre);
    ~TypeListeInfoParametresServiceInvocable();

    QList<TInfoParametreServiceInvocable *> FInfoParametres;
    bool FProprietaireInfoParametres = false;

    int32_t Nombre() const { return int32_t(FInfoParametres.size()); }
    TInfoParametreServiceInvocable *operator[](int32_t AIndice) const {
        return FInfoParametres.at(AIndice);
    }

    // Appends ANombreParametres new descriptions (the list then owns them).
    void CreerInfoParametres(int32_t ANombreParametres);
    void AjouterInfoParametre(TInfoParametreServiceInvocable *AInfoParametre);
    void Vider();

    // The count, then each entry directly in AFormat. Reading empties the list and makes
    // it owner.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) const;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat);
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) const;

    // The parameter named by the first name of the path (ignoring case), preceded by the
    // sub-parameters its serialiser finds for the rest of the path: innermost first.
    // A name that matches nothing raises an exception naming the path.
    TypeListeInfoParametresServiceInvocable
    GetListeInfoParametreDeNom(const QString &AChemin) const;
};

// A parameter that needs another one's value: the two paths.
struct TypeInfoCouplageParametresServiceInvocable {
    QString CheminParamUtilisateur;
    QString CheminParamUtilise;

    static TypeInfoCouplageParametresServiceInvocable Create(const QString &ACheminParamUtilisateur,
                                                             const QString &ACheminParamUtilise) {
        return {ACheminParamUtilisateur, ACheminParamUtilise};
    }
    void SerialiserPourTrace(IFormatter *AFormateur) const;
};
using TypeInfoCouplagesParametresServiceInvocable =
    QList<TypeInfoCouplageParametresServiceInvocable>;

// The description of one method of a service interface: its parameters with their frame
// layout. A plain object, freed by the service description that owns it.
class TInfoMethodeServiceInvocable : public TObjetInterfacable,
                                     public IFSTout,
                                     public IFSSerialisationGeneriqueV1,
                                     public IFSPourTrace {
    TAV_INTERFACES(TInfoMethodeServiceInvocable, TObjetInterfacable, IFSTout,
                   IFSSerialisationGeneriqueV1, IFSPourTrace)
    TAV_CLASSE(TInfoMethodeServiceInvocable, TObjetInterfacable)
public:
    TInfoMethodeServiceInvocable();
    void Destroy() override;

    QString Nom;
    // Bytes of the argument slots, self included, after rounding.
    int32_t TaillePile = 0;
    // The method returns a value; its description is then the first parameter, "Result".
    bool AvecValeurRetour = false;
    // Flags the transport receives with every call of the method (bit 0x8000: no
    // annex-data context on the receiving side).
    int32_t AutorisationsSpeciales = 0;
    int32_t OffsetInterface = 0;
    // Bit 1 is the self slot, 2, 4 and 8 the next three: the register slots that carry
    // floating-point values.
    uint8_t MasqueSse = 0;
    TypeListeInfoParametresServiceInvocable InfoParametres{true};
    TypeInfoCouplagesParametresServiceInvocable InfoCouplages;

    void CreerInfoParametres(int32_t ANombre) { InfoParametres.CreerInfoParametres(ANombre); }
    int32_t NombreParametres() const { return InfoParametres.Nombre(); }
    TInfoParametreServiceInvocable *GetInfoParametre(int32_t APosition) const {
        return InfoParametres[APosition];
    }
    // The parameter path list, innermost first; its first entry.
    TypeListeInfoParametresServiceInvocable
    GetListeInfoParametreDeNom(const QString &AChemin) const;
    TInfoParametreServiceInvocable *GetInfoParametreDeChemin(const QString &AChemin) const;
    // Replaces the serialiser of the parameter named by the path. The layout is not run
    // again: the native type does not change.
    void AffecterSerialisateurParametre(const QString &AChemin,
                                        const TPtr<ISerialisateurParametre> &ASerialisateur);
    // Hands the used parameter's path list to the user parameter's serialiser (which must
    // answer ISerialisateurAvecCouplage) and records the pair.
    void AjouterCouplage(const QString &ACheminParamUtilisateur,
                         const QString &ACheminParamUtilise);

    bool ResultatDansRegistre() const;
    // Modes, offsets, TaillePile and MasqueSse from the parameters' serialisers.
    void CalculerDisposition();

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // The V1 form: Nom, TaillePile, ResultatDansRegistre, AutorisationsSpeciales,
    // OffsetInterface less 8 (0 for 0), the parameter list. Reading keeps the name, the
    // authorisations and the list, has a result when the first entry is named exactly
    // "Result", and lays the parameters out.
    void SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;
};

// A service interface's description.
struct IInfoServiceInvocable : IInterface {
    TAV_GUID("{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}")
    virtual TGUID GetGuid() = 0;
    // No bounds check: callers pass positions from 0 to NombreMethodes - 1
    // (MethodeServiceVerifiee checks a position that came from outside).
    virtual TInfoMethodeServiceInvocable *GetMethode(int32_t APosition) = 0;
    // The first method of that name ignoring case, or empty.
    virtual TInfoMethodeServiceInvocable *GetMethodeDeNom(const QString &ANom) = 0;
    // The three methods of IInterface included.
    virtual int32_t NombreMethodes() = 0;
    virtual QString GetNomService() = 0;
    // No parameter of any method is an output; with AStrict false, in-out parameters
    // are tolerated and only pure outputs count.
    virtual bool SansParametreSortant(bool AStrict) = 0;
};

// Answered by the objects that carry a description (generic proxies, multi-cast
// invokers).
struct IAvecInfoServiceInvocable : IInterface {
    TAV_GUID("{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}")
    virtual TPtr<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

// The description of a service interface: its GUID, its methods by slot position
// (0, 1 and 2 are those of IInterface and carry only their names) and its name.
class TInfoServiceInvocable : public TObjetInterfacable,
                              public IInfoServiceInvocable,
                              public IFSTout,
                              public IFSPourTrace {
    TAV_INTERFACES(TInfoServiceInvocable, TObjetInterfacable, IInfoServiceInvocable, IFSTout,
                   IFSPourTrace)
    TAV_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
public:
    TInfoServiceInvocable();
    void Destroy() override;

    TGUID Guid;
    QList<TInfoMethodeServiceInvocable *> Methodes;
    QString NomService;

    // Frees the methods beyond ANombre and makes empty ones up to it.
    void DefinirNombreMethodes(int32_t ANombre);

    TGUID GetGuid() override { return Guid; }
    TInfoMethodeServiceInvocable *GetMethode(int32_t APosition) override {
        return Methodes[APosition];
    }
    TInfoMethodeServiceInvocable *GetMethodeDeNom(const QString &ANom) override;
    int32_t NombreMethodes() override { return int32_t(Methodes.size()); }
    QString GetNomService() override { return NomService; }
    bool SansParametreSortant(bool AStrict) override;

    // GUID, name, count, then each method directly in AFormat.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;
};

// A method position that came from outside (a peer): the method, or
// EMethodeServiceInexistante when the position is not one of the service's own methods
// (positions 0 to 2, those of IInterface, are refused too).
TAV_EXCEPTION(EMethodeServiceInexistante, Exception)
TInfoMethodeServiceInvocable *MethodeServiceVerifiee(IInfoServiceInvocable *ADescription,
                                                     int32_t APosition);
