#pragma once

// Inside the XML layer only: the node lists and the attribute map.

#include "core/objets/ObjetInterfacable.h"
#include "core/xml/DomXml.h"

#include <libxml/tree.h>

#include <cstdint>
#include <vector>

class TDocumentXml;
class TNoeudXmlBase;

// The children of a node, followed live. The position last reached is kept while the
// document does not change, so walking the list in order costs one step per item.
class TListeEnfantsXml final : public TObjetInterfacable, public IListeNoeudsXml {
    TAV_INTERFACES(TListeEnfantsXml, TObjetInterfacable, IListeNoeudsXml)

public:
    // AAvecEnfants: false for the nodes whose children are not shown (an empty list).
    TListeEnfantsXml(const TPtr<INoeudXml> &AParent, bool AAvecEnfants);
    int32_t length() override;
    TPtr<INoeudXml> item(int32_t AIndice) override;

private:
    void Actualiser();

    TPtr<INoeudXml> FParent;
    TNoeudXmlBase *FBase;
    bool FAvecEnfants;
    uint64_t FVersion = 0;
    bool FAJour = false;
    int32_t FLongueur = 0;
    int32_t FIndice = 0;
    xmlNodePtr FCourant = nullptr;
};

// The nodes an XPath selection found, as they were found. While such a list lives, the
// document frees none of the nodes taken out of its tree.
class TListeSelectionXml final : public TObjetInterfacable, public IListeNoeudsXml {
    TAV_INTERFACES(TListeSelectionXml, TObjetInterfacable, IListeNoeudsXml)

public:
    // Without a document, the list is empty.
    TListeSelectionXml(TDocumentXml *ADocument, std::vector<xmlNodePtr> ANoeuds);
    int32_t length() override;
    TPtr<INoeudXml> item(int32_t AIndice) override;

protected:
    void Destroy() override;

private:
    TDocumentXml *FDocument;
    TPtr<IInterface> FGarde;
    std::vector<xmlNodePtr> FNoeuds;
};

// The attributes of an element, through the element's own operations.
class TTableAttributsXml final : public TObjetInterfacable, public ITableNoeudsNommesXml {
    TAV_INTERFACES(TTableAttributsXml, TObjetInterfacable, ITableNoeudsNommesXml)

public:
    explicit TTableAttributsXml(const TPtr<IElementXml> &AElement);
    int32_t length() override;
    TPtr<INoeudXml> item(int32_t AIndice) override;
    TPtr<INoeudXml> getNamedItem(const QString &ANom) override;
    TPtr<INoeudXml> setNamedItem(const TPtr<INoeudXml> &AAttribut) override;
    TPtr<INoeudXml> removeNamedItem(const QString &ANom) override;

private:
    TPtr<IElementXml> FElement;
    TNoeudXmlBase *FBase;
};

// An empty node list, for a selection from no node.
TPtr<IListeNoeudsXml> ListeNoeudsVide();
