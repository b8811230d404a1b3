/*
 * Presents a libxml2 tree as indexed collections and wraps the nodes it returns through the
 * document's Envelopper. The child list follows the tree and drops its cursor when the document's
 * version changes, the selection list keeps the pointers it was given, and the attribute map walks
 * the element's chain at each call. A counted reference held beside the raw pointers keeps their
 * owner alive.
 */
#include "core/xml/ListesXml.h"

#include "core/xml/DocumentXml.h"
#include "core/xml/NoeudXml.h"
#include "core/xml/OutilsLibxml.h"

TListeEnfantsXml::TListeEnfantsXml(const TPtr<INoeudXml> &AParent, bool AAvecEnfants)
    : TObjetInterfacable(true), FParent(AParent), FBase(NoeudInterne(AParent.get())),
      FAvecEnfants(AAvecEnfants) {}

void TListeEnfantsXml::Actualiser() {
    const uint64_t version = FBase->Document()->Version();
    // FAJour covers the first call, when FVersion, still 0, could equal the document's version.
    if (FAJour && FVersion == version) return;
    FAJour = true;
    FVersion = version;
    FLongueur = 0;
    FIndice = 0;
    // The document's own node changes with each load: it is read again each time.
    FCourant = FAvecEnfants ? FBase->Noeud()->children : nullptr;
    for (xmlNodePtr n = FCourant; n; n = n->next) ++FLongueur;
}

int32_t TListeEnfantsXml::length() {
    Actualiser();
    return FLongueur;
}

TPtr<INoeudXml> TListeEnfantsXml::item(int32_t AIndice) {
    Actualiser();
    if (AIndice < 0 || AIndice >= FLongueur) return nullptr;
    // Start from whichever is nearest: the first child, the last or the cursor. With 10 children
    // and the cursor at 6, item 2 restarts at the front (2 steps, not 4) and item 9 at the back (0
    // steps, not 3).
    if (AIndice < FIndice - AIndice) {
        FIndice = 0;
        FCourant = FBase->Noeud()->children;
    } else if (AIndice - FIndice > FLongueur - 1 - AIndice) {
        FIndice = FLongueur - 1;
        FCourant = FBase->Noeud()->last;
    }
    for (; FIndice < AIndice; ++FIndice) FCourant = FCourant->next;
    for (; FIndice > AIndice; --FIndice) FCourant = FCourant->prev;
    return FBase->Document()->Envelopper(FCourant);
}

TListeSelectionXml::TListeSelectionXml(TDocumentXml *ADocument, std::vector<xmlNodePtr> ANoeuds)
    : TObjetInterfacable(true), FDocument(ADocument), FNoeuds(std::move(ANoeuds)) {
    if (FDocument) {
        FGarde = FDocument->CommeInterface();
        FDocument->InstantaneCree();
    }
}

void TListeSelectionXml::Destroy() {
    if (FDocument) {
        // Told before FGarde goes, since that may be the last reference to the document.
        FDocument->InstantaneLibere();
        FDocument = nullptr;
        FGarde = nullptr;
    }
    TObjetInterfacable::Destroy();
}

int32_t TListeSelectionXml::length() { return int32_t(FNoeuds.size()); }

TPtr<INoeudXml> TListeSelectionXml::item(int32_t AIndice) {
    // With no document the vector must be empty: this test then returns before FDocument is used.
    if (AIndice < 0 || size_t(AIndice) >= FNoeuds.size()) return nullptr;
    return FDocument->Envelopper(FNoeuds[size_t(AIndice)]);
}

TTableAttributsXml::TTableAttributsXml(const TPtr<IElementXml> &AElement)
    : TObjetInterfacable(true), FElement(AElement), FBase(NoeudInterne(AElement.get())) {}

// Namespace declarations sit in nsDef, not in this chain, so they are not counted.
int32_t TTableAttributsXml::length() {
    int32_t n = 0;
    for (xmlAttrPtr a = FBase->Noeud()->properties; a; a = a->next) ++n;
    return n;
}

TPtr<INoeudXml> TTableAttributsXml::item(int32_t AIndice) {
    if (AIndice < 0) return nullptr;
    xmlAttrPtr a = FBase->Noeud()->properties;
    for (int32_t i = 0; a && i < AIndice; ++i) a = a->next;
    return FBase->Document()->Envelopper(reinterpret_cast<xmlNodePtr>(a));
}

TPtr<INoeudXml> TTableAttributsXml::getNamedItem(const QString &ANom) {
    return FElement->getAttributeNode(ANom);
}

TPtr<INoeudXml> TTableAttributsXml::setNamedItem(const TPtr<INoeudXml> &AAttribut) {
    const TPtr<IAttributXml> attribut = Interroger<IAttributXml>(AAttribut);
    // The query gives null both for a null argument and for a node of another type; the two raise
    // different errors.
    if (!attribut) {
        if (!AAttribut) LeverNoeudAbsent();
        LeverHierarchie(AAttribut->nodeType(), ELEMENT_NODE);
    }
    return FElement->setAttributeNode(attribut);
}

TPtr<INoeudXml> TTableAttributsXml::removeNamedItem(const QString &ANom) {
    const TPtr<IAttributXml> attribut = FElement->getAttributeNode(ANom);
    if (attribut) FElement->removeAttributeNode(attribut);
    return attribut;
}

TPtr<IListeNoeudsXml> ListeNoeudsVide() {
    return Creer<TListeSelectionXml>(nullptr, std::vector<xmlNodePtr>());
}
