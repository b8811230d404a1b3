#pragma once

// Inside the XML layer only: the document, owner of its libxml2 trees.
//
// libxml2 frees a node only when asked, and a tree with its document. Here:
// - nodes taken out of the tree (or made and not yet inserted) are orphans: the document
//   keeps the roots of their subtrees and frees one as soon as no wrapper stands on any
//   node of it and no node list of the document is alive (a list holds bare nodes);
// - every remaining orphan goes with the document;
// - a load replaces the libxml2 document; the former one is freed at once when nobody
//   holds a node, else kept until the document goes, so its nodes stay valid;
// - a subtree taken out of the tree may use namespace declarations of its former
//   ancestors, which may then go: it is given the document's own copies of them (the
//   serialiser declares namespaces by value, so these copies are never written as such).

#include "core/xml/NoeudXml.h"

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

class TDocumentXml final : public TNoeudXmlDe<IDocumentXml> {
public:
    TDocumentXml();

    TPtr<IElementXml> documentElement() override;
    TPtr<IElementXml> createElement(const QString &ANom) override;
    TPtr<IElementXml> createElementNS(const QString &AEspaceNoms,
                                      const QString &ANomQualifie) override;
    TPtr<IAttributXml> createAttribute(const QString &ANom) override;
    TPtr<INoeudXml> createTextNode(const QString &ATexte) override;
    TPtr<INoeudXml> createComment(const QString &ATexte) override;
    TPtr<INoeudXml> createCDATASection(const QString &ATexte) override;
    TPtr<INoeudXml> createProcessingInstruction(const QString &ACible,
                                                const QString &ADonnees) override;
    bool load(const QString &ANomFichier) override;
    bool loadXML(const QString &ATexte) override;
    bool loadBytes(const QByteArray &AOctets) override;
    TErreurAnalyseXml parseError() override;
    QByteArray saveToBytes(const QString &AEncodage, bool AAvecBOM) override;
    void save(const QString &ANomFichier, const QString &AEncodage, bool AAvecBOM) override;
    bool preserveWhiteSpace() override;
    void setPreserveWhiteSpace(bool AValeur) override;
    void setProperty(const QString &ANom, const QVariant &AValeur) override;
    QVariant getProperty(const QString &ANom) override;

    // For the wrappers and the lists.
    TPtr<INoeudXml> Envelopper(xmlNodePtr ANoeud);
    void EnveloppeLiberee(xmlNodePtr ANoeud);
    void InstantaneCree() { ++FNbInstantanes; }
    void InstantaneLibere();
    // Changes with every change of a list of children or of attributes.
    uint64_t Version() const { return FVersion; }
    xmlDocPtr Arbre() const { return FArbre; }

    // The libxml2 node behind a node of this document (of its current content); raises
    // when ANoeud is empty, of another implementation or of another document.
    xmlNodePtr NoeudDe(const TPtr<INoeudXml> &ANoeud);
    // Puts ANouveau under AParent before ARef (last when ARef is nullptr), after the
    // checks of the DOM, taking it out of where it stood. AExclu: a child about to be
    // replaced, which the checks ignore.
    void Inserer(xmlNodePtr AParent, xmlNodePtr ANouveau, xmlNodePtr ARef,
                 xmlNodePtr AExclu = nullptr);
    // Takes ANoeud (a child or an attribute) out of its tree; it becomes an orphan.
    void Retirer(xmlNodePtr ANoeud);
    void RetirerEnfants(xmlNodePtr AParent);
    // Makes a node made outside the tree an orphan of the document.
    xmlNodePtr Adopter(xmlNodePtr ANoeud);
    // Places an attribute outside any tree on AElement (replacing none).
    void AttacherAttribut(xmlNodePtr AElement, xmlAttrPtr AAttribut);
    // Gives the subtree of ARacine, outside any tree, copies of the namespace declarations
    // it uses from elsewhere.
    void Autonomiser(xmlNodePtr ARacine);
    std::vector<xmlNodePtr> Selectionner(xmlNodePtr AContexte, const QString &AXPath,
                                         bool APremier);
    // Every element, text and CDATA section of the tree in document order, in one walk:
    // the selection of //node()[self::* or self::text()] sorts them, at a cost that grows
    // with the depth (the square of a document that only nests).
    TPtr<IListeNoeudsXml> ElementsEtTextes();

protected:
    void Destroy() override;

private:
    bool Charger(const QByteArray &AOctets, const QString &AUrl, bool ATexte);
    void Remplacer(xmlDocPtr ANouveau);
    void TenterLiberer(xmlNodePtr ARacine);
    bool SousArbreTenu(const xmlNode *ARacine) const;
    void Detacher(xmlNodePtr ANoeud);
    xmlNsPtr EspaceLibre(const xmlNs *AModele);
    void LibererOrphelins();
    xmlXPathContextPtr ContexteXPath();
    void VerifierInsertion(xmlNodePtr AParent, xmlNodePtr ANouveau, xmlNodePtr ARef,
                           xmlNodePtr AExclu);

    xmlDocPtr FArbre;
    std::vector<xmlDocPtr> FAnciensArbres;
    std::unordered_set<xmlNodePtr> FOrphelins;
    // Copies of the namespace declarations that subtrees taken out of the tree still use.
    xmlNsPtr FEspacesLibres = nullptr;
    int32_t FNbEnveloppes = 0;
    int32_t FNbInstantanes = 0;
    uint64_t FVersion = 0;
    bool FPreserverBlancs = false;
    bool FInterdireDTD = true;
    bool FVolumineux = false;
    TErreurAnalyseXml FErreur;
    QString FSelectionNamespaces;
    std::vector<std::pair<QByteArray, QByteArray>> FEspacesNoms; // prefix, URI
    xmlXPathContextPtr FXPath = nullptr;
};
