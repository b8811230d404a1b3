#pragma once

#include "core/objets/MetaInfo.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <cstdint>
#include <type_traits>

class TCustomArray;

// Beside IInstanciateur on the meta-information of an array class.
struct IInstanciateurArray : IInterface {
    TAV_GUID("{F2654C03-1F14-4CDE-9CCB-B0C2872B7F09}")
    // A new empty array (capacity 0, growth 100), not auto-free: the caller frees it.
    virtual TCustomArray *InstancierArray() = 0;
};

// On the meta-information of an array class: that of its element type.
struct IAvecMetaInfoTypeElements : IInterface {
    TAV_GUID("{27056A17-7EC3-4C6B-8CE0-026F8AF865AD}")
    virtual TPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
};

// On the meta-information of an element type: that of the first array class declared for
// it. The link is not counted (the array class's meta-information holds the element
// type's): it is cleared when that meta-information goes.
struct IAvecClasseArray : IInterface {
    TAV_GUID("{3552DB35-1C34-49CF-AE7F-F17F242382D2}")
    virtual IMetaInfoClasse *GetMetaInfoClasseArray() = 0;
    virtual void SetMetaInfoClasseArray(IMetaInfoClasse *AMetaInfo) = 0;
};

// Base of the serialisable growable arrays of simple values: elements kept in order under
// a comparison (mode 1 reverses the element type's order; a parameter object is
// remembered with the mode, and two sorts are the same when both are), duplicates
// refused or allowed, and the stored and trace forms of the whole array. The element
// classes derive from TArrayTypee.
//
// Arrays are made by their owner, who frees them (CreerPossede); they are not auto-free.
class TCustomArray : public TObjetSerialisable, public IFSPourTrace {
    TAV_INTERFACES(TCustomArray, TObjetSerialisable, IFSPourTrace)
    TAV_CLASSE(TCustomArray, TObjetSerialisable)
public:
    // Sorted, duplicates allowed, not always sorted, elements not released.
    TCustomArray(uint32_t AIncrement, bool AAutoLiberer);
    void Destroy() override;

    // Capacity, growth, options, count, then the elements; reading empties the array first
    // and refuses a count that the stream cannot hold.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // Each field as a named element, then "Elements" holding "Element 0", "Element 1"...
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

    virtual int32_t GetNombreElements() const = 0;
    // The count only; the storage grows with it.
    virtual void SetNombreElements(int32_t ANombre) = 0;
    // The capacity, never below the count.
    virtual int32_t GetTaille() const = 0;
    // Sets the capacity when ATaille is above the count; otherwise nothing.
    virtual void SetTaille(int32_t ATaille) = 0;
    // Clears one element (an empty string, 0); outside the array nothing.
    virtual void LibererElement(int32_t APosition) = 0;
    // The element type's comparison; outside the array an element reads as cleared.
    virtual int32_t ComparerElements(int32_t APosition1, int32_t APosition2, uint32_t AMode,
                                     const TPtr<IInterface> &AParametre) = 0;
    virtual void SerialiserElement(int32_t APosition, IFormatter *AFormateur, TClass AFormat) = 0;
    // Reads one element into a position; outside the array the value read is dropped.
    virtual void DeserialiserElement(int32_t APosition, IFormatter *AFormateur, TClass AFormat) = 0;
    // Removes an element; ignored outside the array.
    virtual void Supprimer(int32_t APosition) = 0;
    // True outside the array or for the type's null value.
    virtual bool EstElementNul(int32_t APosition) const = 0;
    // Empties the array and copies the source's options and elements; the capacity becomes
    // the source's count. A source of another element class raises EInvalidCast and
    // changes nothing.
    virtual void Assign(TCustomArray *ASource);
    // A new array of the same class (capacity 0, growth 100) holding a copy.
    virtual TObjetPossede<TCustomArray> Cloner();
    // Ajouter / RetirerTout of each source element, in source order (the source may be
    // the array itself). Another element class raises EInvalidCast.
    virtual void AjouterElements(TCustomArray *ASource) = 0;
    virtual void RetirerElements(TCustomArray *ASource) = 0;
    // Positional moves: refused while always sorted, ignored for a position outside the
    // array; they clear Trie.
    virtual void Echanger(int32_t APosition1, int32_t APosition2) = 0;
    virtual void Deplacer(int32_t ADe, int32_t AVers) = 0;

    // Sorts under the mode and parameter, which the array then remembers; nothing when it
    // is already sorted under them. Finding two equal elements allows duplicates.
    void Trier(uint32_t AMode, const TPtr<IInterface> &AParametre);
    // On: sorted now and kept sorted; positional writes are ignored. Off: duplicates
    // become allowed.
    void SetToujoursTrie(bool AValeur);
    // Off: switches ToujoursTrie on, and stays on when duplicates are present.
    void SetDoublonsAutorises(bool AValeur);
    bool ContientDoublons(uint32_t AMode, const TPtr<IInterface> &AParametre);
    // Every element cleared, then the count set to 0; the capacity stays.
    void Vider();
    void Compacter() { SetTaille(GetNombreElements()); }

    uint32_t IncrementTaille() const { return FIncrementTaille; }
    void SetIncrementTaille(uint32_t AValeur) { FIncrementTaille = AValeur; }
    bool LibererElements() const { return FLibererElements; }
    void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
    bool Trie() const { return FTrie; }
    uint32_t ModeComparaison() const { return FModeComparaison; }
    const TPtr<IInterface> &ParamComparaison() const { return FParamComparaison; }
    bool ToujoursTrie() const { return FToujoursTrie; }
    bool DoublonsAutorises() const { return FDoublonsAutorises; }

    // Attaches to the meta-information of the array class C two instantiators of
    // TInstanciateurArray, under IInstanciateur and IInstanciateurArray.
    template <class C> static void DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo);
    // The meta-information of C with its instantiators, linked with that of its element
    // type (C::DeclarerMetaInfoTypeElements) both ways.
    template <class C> static TPtr<IMetaInfoClasse> DeclarerMetaInfoArray();

protected:
    bool EstTrieSelon(uint32_t AMode, const TPtr<IInterface> &AParametre) const {
        return FTrie && FModeComparaison == AMode && FParamComparaison == AParametre;
    }
    void SetTrie(bool AValeur) { FTrie = AValeur; }
    // The sort found two equal elements.
    void SignalerDoublon() { FDoublonsAutorises = true; }
    // Positions 0 to count - 1, in the order of the mode; calls SignalerDoublon.
    virtual void TrierElements(uint32_t AMode, const TPtr<IInterface> &AParametre) = 0;
    // The fewest bytes an element takes in the formatter's form: the bound of the count read.
    virtual int64_t TailleMinimaleElement(IFormatter *AFormateur) = 0;
    // The capacity after a full storage of ANombre elements: at least one more slot.
    int32_t TailleSuivante(int32_t ANombre) const;

private:
    using TFabriqueArray = TCustomArray *(*)();
    static void AttacherInstanciateurs(const TPtr<IMetaInfoClasse> &AMetaInfo, TClass AClasse,
                                       TFabriqueArray AFabrique);
    static void LierTypeElements(const TPtr<IMetaInfoClasse> &AMetaInfo,
                                 TPtr<IMetaInfo> (*ADeclarerTypeElements)());

    uint32_t FIncrementTaille;
    bool FLibererElements = false;
    bool FTrie = true;
    uint32_t FModeComparaison = 0;
    TPtr<IInterface> FParamComparaison;
    bool FToujoursTrie = false;
    bool FDoublonsAutorises = true;
};

template <class C>
void TCustomArray::DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo) {
    if constexpr (!std::is_abstract_v<C>)
        AttacherInstanciateurs(AMetaInfo, C::ClassType(), []() -> TCustomArray * {
            C *p = new C(0u, 100u);
            static_cast<TObjetInterfacable *>(p)->AfterConstruction();
            return p;
        });
}

template <class C> TPtr<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoArray() {
    TPtr<IMetaInfoClasse> m = ::DetailSerialisation::DeclarerMetaInfoClasse<C>();
    LierTypeElements(m, &C::DeclarerMetaInfoTypeElements);
    return m;
}

// In an array class: its class reference, and DeclarerMetaInfoClasse() giving its
// meta-information with instantiators and element-type links (calling it again is
// harmless). The class is constructible from (capacity, growth).
#define TAV_CLASSE_ARRAY(CLASSE, PARENT)                                                           \
    TAV_CLASSE(CLASSE, PARENT)                                                                     \
public:                                                                                            \
    static TPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {                                        \
        return TCustomArray::DeclarerMetaInfoArray<CLASSE>();                                      \
    }                                                                                              \
    TPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(); }        \
                                                                                                   \
private:

// Makes the arrays of one class for the readers that meet its name, with Create(0, 100).
class TInstanciateurArray : public TCustomInstanciateur, public IInstanciateurArray {
    TAV_INTERFACES(TInstanciateurArray, TCustomInstanciateur, IInstanciateurArray)
    TAV_CLASSE(TInstanciateurArray, TCustomInstanciateur)
public:
    using TFabrique = TCustomArray *(*)();
    TInstanciateurArray(TClass AClasse, TFabrique AFabrique);

    IInterface *Instancier() override;
    TCustomArray *InstancierArray() override { return FFabrique(); }

private:
    TFabrique FFabrique;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public IAvecMetaInfoTypeElements {
    TAV_INTERFACES(TAvecMetaInfoTypeElements, TObjetInterfacable, IAvecMetaInfoTypeElements)
    TAV_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
public:
    // AMetaInfoClasseArray: the array class's meta-information it is attached to (not counted).
    TAvecMetaInfoTypeElements(const TPtr<IMetaInfo> &AMetaInfoTypeElements,
                              IMetaInfoClasse *AMetaInfoClasseArray);
    // Clears the element type's link when it still designates this array class.
    void Destroy() override;
    TPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoTypeElements; }

private:
    TPtr<IMetaInfo> FMetaInfoTypeElements;
    IMetaInfoClasse *FMetaInfoClasseArray;
};

class TAvecClasseArray : public TObjetInterfacable, public IAvecClasseArray {
    TAV_INTERFACES(TAvecClasseArray, TObjetInterfacable, IAvecClasseArray)
    TAV_CLASSE(TAvecClasseArray, TObjetInterfacable)
public:
    explicit TAvecClasseArray(IMetaInfoClasse *AMetaInfo);
    IMetaInfoClasse *GetMetaInfoClasseArray() override { return FMetaInfo; }
    void SetMetaInfoClasseArray(IMetaInfoClasse *AMetaInfo) override { FMetaInfo = AMetaInfo; }

private:
    IMetaInfoClasse *FMetaInfo; // not counted
};

// Registers "IInstanciateurArray", "IAvecMetaInfoTypeElements" and "IAvecClasseArray".
void DeclarerInterfacesArray();
