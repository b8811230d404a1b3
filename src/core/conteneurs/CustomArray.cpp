/*
 * Provides the behaviour shared by the array classes, whatever their element type: settings,
 * sorting state, emptying, cloning and serialisation. It works by index through element methods
 * such as LibererElement, ComparerElements and SerialiserElement, and so never touches an
 * element's type. The setters tie the flags together: forbidding duplicates forces permanent
 * sorting, and ending permanent sorting allows duplicates again. The last part links array classes
 * and their element types in the meta-information, which Cloner relies on to create an array of
 * the same class.
 */
#include "core/conteneurs/CustomArray.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"

#include <limits>

TCustomArray::TCustomArray(uint32_t AIncrement, bool AAutoLiberer)
    : TObjetSerialisable(AAutoLiberer), FIncrementTaille(AIncrement) {}

// Elements are released first, while the array is still whole; the base Destroy must come last.
void TCustomArray::Destroy() {
    Vider();
    FParamComparaison = nullptr;
    TObjetSerialisable::Destroy();
}

// The order of writes is the format: Deserialiser reads the same fields in the same order, so a
// change to one needs the same change in the other. The element count comes just before the
// elements.
void TCustomArray::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteLongInt(GetTaille());
    AFormateur->WriteLongInt(int32_t(FIncrementTaille));
    AFormateur->WriteBoolean(FLibererElements);
    AFormateur->WriteBoolean(FTrie);
    AFormateur->WriteLongInt(int32_t(FModeComparaison));
    AFormateur->WriteObject(FParamComparaison.get(), AFormat);
    AFormateur->WriteBoolean(FToujoursTrie);
    AFormateur->WriteBoolean(FDoublonsAutorises);
    const int32_t n = GetNombreElements();
    AFormateur->WriteLongInt(n);
    for (int32_t i = 0; i < n; ++i) SerialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    // The old elements must go before the stream's settings replace FLibererElements and the
    // sorting state they were held under.
    Vider();
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    // The capacity is bookkeeping (storage follows the count): a large one read costs nothing.
    SetTaille(AFormateur->ReadLongInt());
    FIncrementTaille = uint32_t(AFormateur->ReadLongInt());
    FLibererElements = AFormateur->ReadBoolean();
    FTrie = AFormateur->ReadBoolean();
    FModeComparaison = uint32_t(AFormateur->ReadLongInt());
    FParamComparaison = AFormateur->ReadObject(AFormat);
    FToujoursTrie = AFormateur->ReadBoolean();
    FDoublonsAutorises = AFormateur->ReadBoolean();
    // The count is read with the smallest size an element can take, so that it can be bounded
    // before storage is set up for it.
    const int32_t n = LireNombreBorne(AFormateur, TailleMinimaleElement(AFormateur));
    // The slots must exist before the loop, since DeserialiserElement fills them by index.
    SetNombreElements(n);
    for (int32_t i = 0; i < n; ++i) DeserialiserElement(i, AFormateur, AFormat);
}

// Writes the same settings as Serialiser, but each inside a named element and preceded by the
// class name, so the output can be read by eye. Elements are named by position, from "Element 0".
void TCustomArray::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    const auto entier = [AFormateur](const QString &ANom, int32_t AValeur) {
        AFormateur->WriteStartElement(ANom);
        AFormateur->WriteLongInt(AValeur);
        AFormateur->WriteEndElement();
    };
    const auto booleen = [AFormateur](const QString &ANom, bool AValeur) {
        AFormateur->WriteStartElement(ANom);
        AFormateur->WriteBoolean(AValeur);
        AFormateur->WriteEndElement();
    };
    AFormateur->WriteStartElement(QStringLiteral("Classe"));
    AFormateur->WriteString(ClassName());
    AFormateur->WriteEndElement();
    const int32_t n = GetNombreElements();
    entier(QStringLiteral("NombreElements"), n);
    entier(QStringLiteral("Taille"), GetTaille());
    entier(QStringLiteral("IncrementTaille"), int32_t(FIncrementTaille));
    booleen(QStringLiteral("LibererElements"), FLibererElements);
    booleen(QStringLiteral("Trie"), FTrie);
    entier(QStringLiteral("ModeComparaison"), int32_t(FModeComparaison));
    booleen(QStringLiteral("ToujoursTrie"), FToujoursTrie);
    booleen(QStringLiteral("DoublonsAutorises"), FDoublonsAutorises);
    AFormateur->WriteStartElement(QStringLiteral("ParamComparaison"));
    AFormateur->WriteObject(FParamComparaison.get(), AFormat);
    AFormateur->WriteEndElement();
    AFormateur->WriteStartElement(QStringLiteral("Elements"));
    for (int32_t i = 0; i < n; ++i) {
        AFormateur->WriteStartElement(QStringLiteral("Element ") + QString::number(i));
        SerialiserElement(i, AFormateur, AFormat);
        AFormateur->WriteEndElement();
    }
    AFormateur->WriteEndElement();
}

// Empties this array and takes over the source's settings; the elements themselves are not copied
// at this level. The comparison parameter is shared with the source, not cloned.
void TCustomArray::Assign(TCustomArray *ASource) {
    // Without this test, Vider would empty the source as well.
    if (ASource == this) return;
    Vider();
    FIncrementTaille = ASource->FIncrementTaille;
    FLibererElements = ASource->FLibererElements;
    FTrie = ASource->FTrie;
    FModeComparaison = ASource->FModeComparaison;
    FParamComparaison = ASource->FParamComparaison;
    FToujoursTrie = ASource->FToujoursTrie;
    FDoublonsAutorises = ASource->FDoublonsAutorises;
}

// Builds the copy through the instantiator attached to this object's meta-information, so a class
// without one raises an error instead of returning a clone. The caller owns the result.
TObjetPossede<TCustomArray> TCustomArray::Cloner() {
    TObjetPossede<TCustomArray> r;
    {
        // The section covers only the lookup and the creation; it ends before Assign runs.
        TSectionMetaInfo section;
        TPtr<IInstanciateurArray> instanciateur;
        if (!Supports(GetMetaInfoClasse(), instanciateur)) LeverInterfaceNonSupportee();
        r.reset(instanciateur->InstancierArray());
    }
    r->Assign(this);
    return r;
}

// Does nothing when the requested order already holds. Otherwise the mode and parameter are
// remembered, so that later checks compare against the order last applied.
void TCustomArray::Trier(uint32_t AMode, const TPtr<IInterface> &AParametre) {
    if (EstTrieSelon(AMode, AParametre)) return;
    FModeComparaison = AMode;
    FParamComparaison = AParametre;
    TrierElements(AMode, AParametre);
    // Set only after the sort, so the array is not marked sorted when TrierElements throws on an
    // unsorted array.
    FTrie = true;
}

// Turning it on sorts with the current mode before the flag is set. Turning it off also allows
// duplicates, because their absence is only maintained in a permanently sorted array.
void TCustomArray::SetToujoursTrie(bool AValeur) {
    if (AValeur == FToujoursTrie) return;
    if (AValeur)
        Trier(FModeComparaison, FParamComparaison);
    else
        FDoublonsAutorises = true;
    FToujoursTrie = AValeur;
}

// Forbidding duplicates is a request that may not take effect: if the array already holds some,
// the flag stays true. With elements 1, 2, 2 it remains true; with 1, 2, 3 it becomes false. No
// element is removed.
void TCustomArray::SetDoublonsAutorises(bool AValeur) {
    if (AValeur == FDoublonsAutorises) return;
    if (AValeur) {
        FDoublonsAutorises = true;
        return;
    }
    // Sorting first makes equal elements neighbours, so the check below needs only one pass. The
    // flag must still be true at that point, or ContientDoublons would answer false without
    // looking.
    SetToujoursTrie(true);
    FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison);
}

// Picks the cheapest proof available. A sorted array that forbids duplicates needs no comparison,
// a sorted one compares neighbours, and an unsorted one compares every pair: 4 elements take at
// most 3 comparisons when sorted and 6 when not. Arrays of 0 or 1 element give false.
bool TCustomArray::ContientDoublons(uint32_t AMode, const TPtr<IInterface> &AParametre) {
    const bool trie = EstTrieSelon(AMode, AParametre);
    if (trie && !FDoublonsAutorises) return false;
    const int32_t n = GetNombreElements();
    if (trie) {
        for (int32_t i = 0; i + 1 < n; ++i)
            if (ComparerElements(i, i + 1, AMode, AParametre) == 0) return true;
        return false;
    }
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 1; j < n; ++j)
            if (ComparerElements(i, j, AMode, AParametre) == 0) return true;
    return false;
}

// Each element is released while its index is still valid, and only then does the count drop to 0.
// The settings and sorting flags are left as they are.
void TCustomArray::Vider() {
    const int32_t n = GetNombreElements();
    for (int32_t i = 0; i < n; ++i) LibererElement(i);
    SetNombreElements(0);
}

// Adds the increment to the count: 10 elements with an increment of 4 give 14, and with an
// increment of 0 give 11. The sum is made in 64 bits, so a count at the 32-bit maximum stays there
// instead of wrapping to a negative number.
int32_t TCustomArray::TailleSuivante(int32_t ANombre) const {
    // A growth of 0 would leave no slot for the new element; the capacity stays a 32-bit count.
    const int64_t t = int64_t(ANombre) + std::max<uint32_t>(FIncrementTaille, 1);
    return int32_t(std::min<int64_t>(t, std::numeric_limits<int32_t>::max()));
}

// Lets an array be created from its class's meta-information alone; Cloner looks up the
// IInstanciateurArray extension attached here.
void TCustomArray::AttacherInstanciateurs(const TPtr<IMetaInfoClasse> &AMetaInfo, TClass AClasse,
                                          TFabriqueArray AFabrique) {
    // An extension takes one container once: one instantiator per GUID.
    for (const TGUID &guid : {IInstanciateur::IID, IInstanciateurArray::IID}) {
        const TPtr<TInstanciateurArray> i = Creer<TInstanciateurArray>(AClasse, AFabrique);
        AMetaInfo->AjouterExtension(guid, TPtr<IAvecConteneur>(i.get()));
    }
}

// Links both ways: the array class gets an extension leading to its element type, and the element
// type gets one leading back to the array class.
void TCustomArray::LierTypeElements(const TPtr<IMetaInfoClasse> &AMetaInfo,
                                    TPtr<IMetaInfo> (*ADeclarerTypeElements)()) {
    // An array class already linked is left alone, so repeated declarations are harmless and the
    // element type is not declared again.
    if (Supports<IAvecMetaInfoTypeElements>(AMetaInfo)) return;
    const TPtr<IMetaInfo> type = ADeclarerTypeElements();
    const TPtr<TAvecMetaInfoTypeElements> lien =
        Creer<TAvecMetaInfoTypeElements>(type, AMetaInfo.get());
    AMetaInfo->AjouterExtension(IAvecMetaInfoTypeElements::IID, TPtr<IAvecConteneur>(lien.get()));
    // The first array class declared for a type stays the one found from it.
    if (Supports<IAvecClasseArray>(type)) return;
    const TPtr<TAvecClasseArray> retour = Creer<TAvecClasseArray>(AMetaInfo.get());
    type->AjouterExtension(IAvecClasseArray::IID, TPtr<IAvecConteneur>(retour.get()));
}

TInstanciateurArray::TInstanciateurArray(TClass AClasse, TFabrique AFabrique)
    : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

// Goes through InstancierArray, so both interfaces create the array with the same factory.
IInterface *TInstanciateurArray::Instancier() { return InstancierArray()->CommeInterface(); }

TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(const TPtr<IMetaInfo> &AMetaInfoTypeElements,
                                                     IMetaInfoClasse *AMetaInfoClasseArray)
    : TObjetInterfacable(true), FMetaInfoTypeElements(AMetaInfoTypeElements),
      FMetaInfoClasseArray(AMetaInfoClasseArray) {}

// Undoes the link back from the element type, which could otherwise still name an array class that
// is going away. It is cleared only if it names this class: when two array classes share an
// element type, destroying the second leaves the first one's link in place.
void TAvecMetaInfoTypeElements::Destroy() {
    TPtr<IAvecClasseArray> lien;
    if (FMetaInfoTypeElements && Supports(FMetaInfoTypeElements, lien) &&
        lien->GetMetaInfoClasseArray() == FMetaInfoClasseArray)
        lien->SetMetaInfoClasseArray(nullptr);
    // The reference to the extension is dropped before the one to the element type that carries
    // it.
    lien = nullptr;
    FMetaInfoTypeElements = nullptr;
    TObjetInterfacable::Destroy();
}

TAvecClasseArray::TAvecClasseArray(IMetaInfoClasse *AMetaInfo)
    : TObjetInterfacable(true), FMetaInfo(AMetaInfo) {}

// Gives each interface identifier its name in the meta-information, so these interfaces can be
// found by name.
void DeclarerInterfacesArray() {
    TSingletonMetaInfo::GetMetaInfo(IInstanciateurArray::IID,
                                    QStringLiteral("IInstanciateurArray"));
    TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeElements::IID,
                                    QStringLiteral("IAvecMetaInfoTypeElements"));
    TSingletonMetaInfo::GetMetaInfo(IAvecClasseArray::IID, QStringLiteral("IAvecClasseArray"));
}
