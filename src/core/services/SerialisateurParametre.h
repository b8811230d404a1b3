#pragma once

#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/InfoServiceInvocable.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// A size of 8 or more unchanged; a smaller one the smallest power of two at least as
// large (0 and 1 give 1, 3 gives 4, 5 to 7 give 8).
int32_t ArrondirTaille(int32_t ATaille);
// The byte size of a set type, (largest ordinal div 8) - (smallest div 8) + 1, rounded by
// ArrondirTaille when asked.
int32_t TailleEnsemble(const TInfoType *AInfo, bool AArrondir);

// Base of the parameter serialisers, freed at their last release (serialisers are held
// through interfaces only; an instance being read is not, until the reader hands it to
// its references).
//
// Native values are those of this C++ program: a string is a QString, a dynamic array a
// QList, an interface a counted pointer, a record the bytes of a standard-layout struct;
// zeroed memory is the empty value of each of them.
class TSerialisateurParametre : public TObjetSerialisable,
                                public ISerialisateurParametre,
                                public IFSPourTrace {
    TAV_INTERFACES(TSerialisateurParametre, TObjetSerialisable, ISerialisateurParametre,
                   IFSPourTrace)
    TAV_CLASSE(TSerialisateurParametre, TObjetSerialisable)
public:
    explicit TSerialisateurParametre(bool AAutoLiberer = true);

    TConteneurParametre *CreerConteneur(const QString &ANom) override = 0;
    // FinaliserValeur of the held value, then the holder is deleted.
    void LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) override;
    void PreparerEntree(TTrameAppel, TConteneurParametre *) override {}
    void TerminerSortie(TTrameAppel, TConteneurParametre *) override {}
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override = 0;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override = 0;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override = 0;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override = 0;
    int32_t TailleValeur() override = 0;
    int32_t Alignement() override { return 8; }
    bool EstTypeGere() override { return false; }
    bool EstFlottant() override { return false; }
    int32_t NombreEmplacements() override { return 1; }
    // The element "Classe" with the class name; descendants add theirs.
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;
};

// Values copied as bytes: ordinals, sets, 64-bit integers, GUIDs, records with variant
// parts. TailleUtile bytes travel; the native value is Taille bytes.
class TSerialisateurParametreRaw : public TSerialisateurParametre,
                                   public IFSSerialisationGeneriqueV1 {
    TAV_INTERFACES(TSerialisateurParametreRaw, TSerialisateurParametre, IFSSerialisationGeneriqueV1)
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreRaw(bool AAutoLiberer = true);
    // AAlignement -1 stands for the useful size.
    TSerialisateurParametreRaw(int32_t ATailleUtile, int32_t AAlignement);

    int32_t TailleUtile() const { return FTailleUtile; }
    int32_t Taille() const { return FTaille; }

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override { return FTaille; }
    int32_t Alignement() override { return FAlignement; }

    // TailleUtile and Alignement; reading recomputes Taille.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // TailleUtile alone; reading takes its rounded size for Taille and Alignement.
    void SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    void Definir(int32_t ATailleUtile, int32_t AAlignement);

    int32_t FTailleUtile = 0;
    int32_t FTaille = 0;
    int32_t FAlignement = 0;
};

// Single and double floating point: travel in floating-point registers.
class TSerialisateurParametreFlottant : public TSerialisateurParametreRaw {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreFlottant, TSerialisateurParametreRaw)
public:
    using TSerialisateurParametreRaw::TSerialisateurParametreRaw;
    bool EstFlottant() override { return true; }
};

class TSerialisateurParametreString : public TSerialisateurParametre {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)
public:
    using TSerialisateurParametre::TSerialisateurParametre;

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override;
    bool EstTypeGere() override { return true; }
};

// An interface reference of the interface Guid; objects travel with their class name.
class TSerialisateurParametreInterface : public TSerialisateurParametre {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreInterface(bool AAutoLiberer = true);
    explicit TSerialisateurParametreInterface(const TGUID &AGuid);

    const TGUID &Guid() const { return FGuid; }

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    // An object read that does not answer Guid is dropped without error.
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override { return 8; }
    bool EstTypeGere() override { return true; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    TGUID FGuid;
};

// A reference to an interfaced object (TObjetInterfacable *), which the receiving side
// may free. It knows the class the parameter declares: an object read that is not of that
// class (or of a class derived from it) is freed and refused with EInvalidCast, since the
// code that receives it takes it for one. Without a declared class (an object inside a
// record) any interfaced object passes.
class TSerialisateurParametreObject : public TSerialisateurParametre {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreObject(bool AAutoLiberer = true);
    explicit TSerialisateurParametreObject(TClass AClasse);

    // The declared class; empty when there is none or when a description read names a
    // class this program does not know (every object is then refused).
    TClass Classe() const { return FClasse; }
    void DeclarerClasse(TClass AClasse);
    // Both declare the same class (or both none).
    bool MemeClasse(const TSerialisateurParametreObject &AAutre) const;

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override { return 8; }

    // The declared class by its meta-information name ("NIL" for none).
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    bool ClasseAdmise(TClass AClasse) const;
    QString NomClasse() const;

    TClass FClasse = nullptr;
    // The name read, kept to be written again when it names no class known here.
    QString FNomClasse;
};

// Declares AClasse on the object serialisers of ASerialisateur: itself, or the elements of
// its arrays.
void DeclarerClasseObjets(ISerialisateurParametre *ASerialisateur, TClass AClasse);

// A record, field by field; its fields are sub-parameters.
class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public ISerialisateurAvecSousParametres,
                                      public IFSSerialisationGeneriqueV1 {
    TAV_INTERFACES(TSerialisateurParametreRecord, TSerialisateurParametre,
                   ISerialisateurAvecSousParametres, IFSSerialisationGeneriqueV1)
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreRecord(bool AAutoLiberer = true);

    int32_t Taille = 0;
    bool Compacte = false;
    TypeListeInfoParametresServiceInvocable InfoChamps{true};

    void CreerInfoChamps(int32_t ANombre) { InfoChamps.CreerInfoParametres(ANombre); }
    TInfoParametreServiceInvocable *GetInfoChamp(int32_t APosition) const {
        return InfoChamps[APosition];
    }
    // Field offsets and Taille from the fields' sizes and alignments.
    void CalculerOffsets();
    // Whether the real offsets (set on the fields) are those of a packed record.
    void DeterminerCompacite();

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) override;
    void PreparerEntree(TTrameAppel ATrame, TConteneurParametre *AConteneur) override;
    void TerminerSortie(TTrameAppel ATrame, TConteneurParametre *AConteneur) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override { return Taille; }
    int32_t Alignement() override;
    bool EstTypeGere() override;

    TypeListeInfoParametresServiceInvocable
    GetListeInfoParametreDeNom(const QString &AChemin) override;

    // Compacte, then the field list; reading lays the fields out again.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // Taille, then the field list in the V1 sub-parameter form; reading skips Taille, takes
    // the record for unpacked and lays the fields out.
    void SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;
    void Destroy() override;
};

// Base of the arrays: one owned description of the elements, named "Elements".
class TSerialisateurParametreTableau : public TSerialisateurParametre,
                                       public ISerialisateurAvecSousParametres,
                                       public IFSSerialisationGeneriqueV1 {
    TAV_INTERFACES(TSerialisateurParametreTableau, TSerialisateurParametre,
                   ISerialisateurAvecSousParametres, IFSSerialisationGeneriqueV1)
    TAV_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreTableau(bool AAutoLiberer = true);

    TInfoParametreServiceInvocable *Elements() const { return FElements[0]; }
    void AffecterSerialisateurElements(const TPtr<ISerialisateurParametre> &ASerialisateur);
    // The holder of the elements inside an array holder.
    virtual TConteneurParametre *GetConteneurElements(TConteneurParametre *AConteneur);

    // Frees the elements' holder without freeing values, then the array value.
    void LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) override;
    void PreparerEntree(TTrameAppel ATrame, TConteneurParametre *AConteneur) override;
    void TerminerSortie(TTrameAppel ATrame, TConteneurParametre *AConteneur) override;

    TypeListeInfoParametresServiceInvocable
    GetListeInfoParametreDeNom(const QString &AChemin) override;

    // The elements' description directly in the current format.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // The elements' description in the V1 sub-parameter form (a fixed-size array adds
    // nothing).
    void SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;
    void Destroy() override;

protected:
    int32_t TailleElement() const;
    // Gives an array holder the holder of one element (the holder is deleted on failure).
    TConteneurParametre *AvecElements(TConteneurParametre *AConteneur);

private:
    TypeListeInfoParametresServiceInvocable FElements{true};
};

// A QList of any element type, handled through its element description only: the
// serialiser allocates and shares the list's storage itself, as the list does.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
public:
    using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    // The destination shares the source's storage.
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    // The count, then each element.
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    // A count that is negative or whose elements would need more than four times the
    // stream's size raises "Erreur de lecture du flux" before anything is allocated.
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override;
    bool EstTypeGere() override { return true; }

private:
    // The storage's reference count changes by ADelta; at 0 its elements are finalised and
    // it is freed.
    void AjusterReferences(void *ATableau, bool ALiberer, int32_t ADelta);
    void AllouerTableau(void *ATableau, int64_t ANombre);
};

// An open array (std::span): the pair (address of the first element, high bound) over
// two argument slots.
class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
public:
    using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    // With ALiberer, the elements are finalised; without, nothing happens.
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    // The high bound (-1 for an empty array), then each element.
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    // The same length check as the dynamic arrays.
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override { return 16; }
    int32_t NombreEmplacements() override { return 2; }
};

// A static array of NombreElements elements; no count travels.
class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreTableauTailleFixe,
                            TSerialisateurParametreTableau)
public:
    explicit TSerialisateurParametreTableauTailleFixe(bool AAutoLiberer = true);
    explicit TSerialisateurParametreTableauTailleFixe(int32_t ANombreElements);

    int32_t NombreElements() const { return FNombreElements; }

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override;
    int32_t Alignement() override;
    // Managed when its elements are: such an array must not travel in a register.
    bool EstTypeGere() override;

    // The array form, then NombreElements.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    int32_t FNombreElements = 0;
};

// Registers the serialiser classes, so that descriptions read back from streams find
// them.
void DeclarerSerialisateursParametres();
