#include "core/xml/DocumentXml.h"

#include "core/xml/AnalyseurXml.h"
#include "core/xml/ListesXml.h"
#include "core/xml/OutilsLibxml.h"
#include "core/xml/SerialiseurXml.h"

#include <libxml/xpathInternals.h>

#include <QFile>
#include <QSaveFile>

#include <cstring>
#include <memory>

namespace {

xmlDocPtr NouvelArbre() {
    xmlDocPtr arbre = xmlNewDoc(BAD_CAST "1.0");
    if (!arbre) LeverManqueMemoire();
    return arbre;
}

void LibererNoeud(xmlNodePtr ANoeud) {
    if (ANoeud->type == XML_ATTRIBUTE_NODE)
        xmlFreeProp(reinterpret_cast<xmlAttrPtr>(ANoeud));
    else
        xmlFreeNode(ANoeud);
}

bool EstBlanc(QChar AC) { return AC == u' ' || AC == u'\t' || AC == u'\r' || AC == u'\n'; }

// xmlns:p='uri' xmlns:q="uri" ...; the default declaration is allowed and, XPath 1.0
// having no default namespace for names, has no effect.
bool LireEspacesNoms(const QString &ATexte,
                     std::vector<std::pair<QByteArray, QByteArray>> &AEspaces) {
    const qsizetype n = ATexte.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && EstBlanc(ATexte[i])) ++i;
        if (i == n) return true;
        if (!QStringView(ATexte).mid(i).startsWith(u"xmlns")) return false;
        i += 5;
        QString prefixe;
        if (i < n && ATexte[i] == u':') {
            const qsizetype debut = ++i;
            while (i < n && ATexte[i] != u'=' && !EstBlanc(ATexte[i])) ++i;
            prefixe = ATexte.mid(debut, i - debut);
            if (xmlValidateNCName(EnXmlChar(prefixe.toUtf8()), 0) != 0) return false;
        }
        while (i < n && EstBlanc(ATexte[i])) ++i;
        if (i == n || ATexte[i] != u'=') return false;
        ++i;
        while (i < n && EstBlanc(ATexte[i])) ++i;
        if (i == n || (ATexte[i] != u'"' && ATexte[i] != u'\'')) return false;
        const QChar guillemet = ATexte[i++];
        const qsizetype fin = ATexte.indexOf(guillemet, i);
        if (fin < 0) return false;
        if (!prefixe.isEmpty())
            AEspaces.emplace_back(prefixe.toUtf8(), ATexte.mid(i, fin - i).toUtf8());
        i = fin + 1;
    }
}

struct TLibererObjetXPath {
    void operator()(xmlXPathObjectPtr AObjet) const { xmlXPathFreeObject(AObjet); }
};

} // namespace

TPtr<IDocumentXml> CreerDocumentXml() { return Creer<TDocumentXml>(); }

TDocumentXml::TDocumentXml() : TNoeudXmlDe<IDocumentXml>(this, nullptr, false) {
    AssurerInitialisationXml();
    FArbre = NouvelArbre();
    FArbre->_private = static_cast<TNoeudXmlBase *>(this);
    FNoeud = reinterpret_cast<xmlNodePtr>(FArbre);
}

void TDocumentXml::Destroy() {
    if (FXPath) xmlXPathFreeContext(FXPath);
    FXPath = nullptr;
    // Orphans first: freeing a node reads its document.
    for (xmlNodePtr n : FOrphelins) LibererNoeud(n);
    FOrphelins.clear();
    xmlFreeDoc(FArbre);
    for (xmlDocPtr d : FAnciensArbres) xmlFreeDoc(d);
    FAnciensArbres.clear();
    if (FEspacesLibres) xmlFreeNsList(FEspacesLibres);
    FEspacesLibres = nullptr;
    FArbre = nullptr;
    FNoeud = nullptr;
    TNoeudXmlDe<IDocumentXml>::Destroy();
}

TPtr<INoeudXml> TDocumentXml::Envelopper(xmlNodePtr ANoeud) {
    if (!ANoeud) return nullptr;
    if (ANoeud->type == XML_DOCUMENT_NODE)
        return ANoeud == FNoeud ? TPtr<INoeudXml>(CommeNoeud()) : nullptr;
    if (!EstVisible(ANoeud)) return nullptr;
    if (ANoeud->_private)
        return TPtr<INoeudXml>(static_cast<TNoeudXmlBase *>(ANoeud->_private)->CommeNoeud());
    TPtr<TNoeudXmlBase> enveloppe;
    switch (ANoeud->type) {
    case XML_ELEMENT_NODE: enveloppe = Creer<TElementXml>(this, ANoeud); break;
    case XML_ATTRIBUTE_NODE: enveloppe = Creer<TAttributXml>(this, ANoeud); break;
    default: enveloppe = Creer<TNoeudXml>(this, ANoeud);
    }
    ANoeud->_private = enveloppe.get();
    ++FNbEnveloppes;
    return TPtr<INoeudXml>(enveloppe->CommeNoeud());
}

void TDocumentXml::EnveloppeLiberee(xmlNodePtr ANoeud) {
    ANoeud->_private = nullptr;
    --FNbEnveloppes;
    if (FOrphelins.empty()) return;
    xmlNodePtr racine = ANoeud;
    while (racine->parent) racine = racine->parent;
    if (FOrphelins.count(racine)) TenterLiberer(racine);
}

void TDocumentXml::InstantaneLibere() {
    if (--FNbInstantanes == 0) LibererOrphelins();
}

void TDocumentXml::LibererOrphelins() {
    const std::vector<xmlNodePtr> orphelins(FOrphelins.begin(), FOrphelins.end());
    for (xmlNodePtr n : orphelins) TenterLiberer(n);
}

bool TDocumentXml::SousArbreTenu(const xmlNode *ARacine) const {
    const xmlNode *n = ARacine;
    for (;;) {
        if (n->_private) return true;
        if (n->type == XML_ELEMENT_NODE) {
            for (const xmlAttr *a = n->properties; a; a = a->next)
                if (a->_private) return true;
            if (n->children) {
                n = n->children;
                continue;
            }
        }
        while (n != ARacine && !n->next) n = n->parent;
        if (n == ARacine) return false;
        n = n->next;
    }
}

void TDocumentXml::TenterLiberer(xmlNodePtr ARacine) {
    if (FNbInstantanes > 0 || SousArbreTenu(ARacine)) return;
    FOrphelins.erase(ARacine);
    LibererNoeud(ARacine);
}

xmlNodePtr TDocumentXml::NoeudDe(const TPtr<INoeudXml> &ANoeud) {
    if (!ANoeud) LeverNoeudAbsent();
    TNoeudXmlBase *base = NoeudInterne(ANoeud.get());
    if (!base || base->Document() != this) LeverAutreDocument();
    return base->Noeud();
}

xmlNodePtr TDocumentXml::Adopter(xmlNodePtr ANoeud) {
    if (!ANoeud) LeverManqueMemoire();
    FOrphelins.insert(ANoeud);
    return ANoeud;
}

void TDocumentXml::VerifierInsertion(xmlNodePtr AParent, xmlNodePtr ANouveau, xmlNodePtr ARef,
                                     xmlNodePtr AExclu) {
    const int32_t typeParent = TypeDe(AParent);
    const int32_t type = TypeDe(ANouveau);
    if (typeParent != ELEMENT_NODE && typeParent != DOCUMENT_NODE)
        LeverHierarchie(type, typeParent);
    if (type == 0 || type == ATTRIBUTE_NODE || type == DOCUMENT_NODE || type == DOCUMENT_TYPE_NODE)
        LeverHierarchie(type, typeParent);
    if (ANouveau->doc != AParent->doc) LeverAutreDocument();
    if (ARef && ARef->parent != AParent) LeverPasEnfant();
    for (xmlNodePtr p = AParent; p; p = p->parent)
        if (p == ANouveau) LeverHierarchie(type, typeParent);
    if (typeParent != DOCUMENT_NODE) {
        if (EstDeclaration(ANouveau)) LeverPositionDeclaration();
        return;
    }
    if (type == TEXT_NODE || type == CDATA_SECTION_NODE || type == ENTITY_REFERENCE_NODE)
        LeverHierarchie(type, typeParent);
    xmlNodePtr premier = AParent->children;
    if (premier == ANouveau) premier = premier->next;
    if (EstDeclaration(ANouveau)
            ? (ARef ? ARef != premier : premier != nullptr && premier != AExclu)
            : EstDeclaration(premier) && ARef == premier && premier != AExclu)
        LeverPositionDeclaration();
    if (type == ELEMENT_NODE)
        for (xmlNodePtr n = AParent->children; n; n = n->next)
            if (n->type == XML_ELEMENT_NODE && n != ANouveau && n != AExclu) LeverUnSeulElement();
}

void TDocumentXml::Inserer(xmlNodePtr AParent, xmlNodePtr ANouveau, xmlNodePtr ARef,
                           xmlNodePtr AExclu) {
    VerifierInsertion(AParent, ANouveau, ARef, AExclu);
    if (ANouveau == ARef) return;
    if (ANouveau->parent)
        Detacher(ANouveau);
    else
        FOrphelins.erase(ANouveau);
    LierNoeud(AParent, ANouveau, ARef);
    ++FVersion;
}

void TDocumentXml::Retirer(xmlNodePtr ANoeud) {
    if (ANoeud->type == XML_DTD_NODE) LeverOperationImpossible(DOCUMENT_TYPE_NODE);
    Detacher(ANoeud);
    FOrphelins.insert(ANoeud);
    ++FVersion;
    TenterLiberer(ANoeud);
}

void TDocumentXml::Detacher(xmlNodePtr ANoeud) {
    xmlUnlinkNode(ANoeud);
    Autonomiser(ANoeud);
}

namespace {

// Whether ANamespace is declared on ANoeud or one of its ancestors up to ARacine.
bool DeclareDans(const xmlNode *ANoeud, const xmlNs *AEspace, const xmlNode *ARacine) {
    for (const xmlNode *p = ANoeud; p; p = p->parent) {
        if (p->type == XML_ELEMENT_NODE)
            for (const xmlNs *d = p->nsDef; d; d = d->next)
                if (d == AEspace) return true;
        if (p == ARacine) return false;
    }
    return false;
}

bool DansListe(const xmlNs *AListe, const xmlNs *AEspace) {
    for (; AListe; AListe = AListe->next)
        if (AListe == AEspace) return true;
    return false;
}

} // namespace

void TDocumentXml::Autonomiser(xmlNodePtr ARacine) {
    const auto remplacer = [&](const xmlNode *ANoeud, xmlNsPtr &AEspace) {
        if (AEspace && !DeclareDans(ANoeud, AEspace, ARacine) &&
            !DansListe(ANoeud->doc->oldNs, AEspace) && !DansListe(FEspacesLibres, AEspace))
            AEspace = EspaceLibre(AEspace);
    };
    if (ARacine->type == XML_ATTRIBUTE_NODE) {
        remplacer(ARacine, ARacine->ns);
        return;
    }
    xmlNodePtr n = ARacine;
    for (;;) {
        if (n->type == XML_ELEMENT_NODE) {
            remplacer(n, n->ns);
            for (xmlAttrPtr a = n->properties; a; a = a->next) remplacer(n, a->ns);
            if (n->children) {
                n = n->children;
                continue;
            }
        }
        while (n != ARacine && !n->next) n = n->parent;
        if (n == ARacine) return;
        n = n->next;
    }
}

xmlNsPtr TDocumentXml::EspaceLibre(const xmlNs *AModele) {
    for (xmlNsPtr ns = FEspacesLibres; ns; ns = ns->next)
        if (xmlStrEqual(ns->prefix, AModele->prefix) && xmlStrEqual(ns->href, AModele->href))
            return ns;
    // Made by hand: xmlNewNs refuses the prefix "xml" outside an element.
    auto *ns = static_cast<xmlNsPtr>(xmlMalloc(sizeof(xmlNs)));
    if (!ns) LeverManqueMemoire();
    memset(ns, 0, sizeof(xmlNs));
    ns->type = XML_NAMESPACE_DECL;
    ns->href = xmlStrdup(AModele->href);
    ns->prefix = AModele->prefix ? xmlStrdup(AModele->prefix) : nullptr;
    ns->next = FEspacesLibres;
    FEspacesLibres = ns;
    return ns;
}

void TDocumentXml::RetirerEnfants(xmlNodePtr AParent) {
    while (AParent->children) Retirer(AParent->children);
}

void TDocumentXml::AttacherAttribut(xmlNodePtr AElement, xmlAttrPtr AAttribut) {
    FOrphelins.erase(reinterpret_cast<xmlNodePtr>(AAttribut));
    AAttribut->parent = AElement;
    AAttribut->next = nullptr;
    xmlAttrPtr dernier = AElement->properties;
    while (dernier && dernier->next) dernier = dernier->next;
    AAttribut->prev = dernier;
    if (dernier)
        dernier->next = AAttribut;
    else
        AElement->properties = AAttribut;
    ++FVersion;
}

xmlXPathContextPtr TDocumentXml::ContexteXPath() {
    if (!FXPath) {
        FXPath = xmlXPathNewContext(FArbre);
        if (!FXPath) LeverManqueMemoire();
        for (const auto &[prefixe, uri] : FEspacesNoms)
            xmlXPathRegisterNs(FXPath, EnXmlChar(prefixe), EnXmlChar(uri));
    }
    return FXPath;
}

std::vector<xmlNodePtr> TDocumentXml::Selectionner(xmlNodePtr AContexte, const QString &AXPath,
                                                   bool APremier) {
    xmlXPathContextPtr contexte = ContexteXPath();
    contexte->doc = AContexte->doc;
    contexte->node = AContexte;
    const QByteArray expression = AXPath.toUtf8();
    std::unique_ptr<xmlXPathObject, TLibererObjetXPath> resultat;
    QString detail;
    {
        TCaptureErreursXml capture;
        resultat.reset(xmlXPathEvalExpression(EnXmlChar(expression), contexte));
        detail = capture.Erreur().reason;
    }
    if (!resultat) LeverXPathInvalide(AXPath, detail);
    if (resultat->type != XPATH_NODESET) LeverXPathPasNoeuds(AXPath);
    std::vector<xmlNodePtr> noeuds;
    if (const xmlNodeSet *ensemble = resultat->nodesetval) {
        noeuds.reserve(size_t(ensemble->nodeNr));
        for (int i = 0; i < ensemble->nodeNr; ++i)
            if (EstVisible(ensemble->nodeTab[i])) {
                noeuds.push_back(ensemble->nodeTab[i]);
                if (APremier) break;
            }
    }
    return noeuds;
}

TPtr<IListeNoeudsXml> TDocumentXml::ElementsEtTextes() {
    std::vector<xmlNodePtr> noeuds;
    const xmlNode *document = reinterpret_cast<xmlNodePtr>(FArbre);
    for (xmlNodePtr n = FArbre->children; n;) {
        const bool element = n->type == XML_ELEMENT_NODE;
        if (element || n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE)
            noeuds.push_back(n);
        if (element && n->children) {
            n = n->children;
            continue;
        }
        while (!n->next && n->parent != document) n = n->parent;
        n = n->next;
    }
    return Creer<TListeSelectionXml>(this, std::move(noeuds));
}

TPtr<IElementXml> TDocumentXml::documentElement() {
    for (xmlNodePtr n = FArbre->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) return Interroger<IElementXml>(Envelopper(n));
    return nullptr;
}

TPtr<IElementXml> TDocumentXml::createElement(const QString &ANom) {
    VerifierNom(ANom);
    xmlNodePtr n = Adopter(xmlNewDocNode(FArbre, nullptr, EnXmlChar(ANom.toUtf8()), nullptr));
    return Interroger<IElementXml>(Envelopper(n));
}

TPtr<IElementXml> TDocumentXml::createElementNS(const QString &AEspaceNoms,
                                                const QString &ANomQualifie) {
    VerifierNomQualifie(ANomQualifie);
    const qsizetype deuxPoints = ANomQualifie.indexOf(u':');
    const QByteArray prefixe =
        deuxPoints > 0 ? ANomQualifie.left(deuxPoints).toUtf8() : QByteArray();
    if (AEspaceNoms.isEmpty() && !prefixe.isEmpty()) LeverNomInvalide(ANomQualifie);
    xmlNodePtr n = Adopter(xmlNewDocNode(
        FArbre, nullptr, EnXmlChar(ANomQualifie.mid(deuxPoints + 1).toUtf8()), nullptr));
    TPtr<IElementXml> element = Interroger<IElementXml>(Envelopper(n));
    if (!AEspaceNoms.isEmpty()) {
        xmlNsPtr ns = xmlNewNs(n, EnXmlChar(AEspaceNoms.toUtf8()),
                               prefixe.isEmpty() ? nullptr : EnXmlChar(prefixe));
        if (!ns) LeverNomInvalide(ANomQualifie);
        xmlSetNs(n, ns);
    }
    return element;
}

TPtr<IAttributXml> TDocumentXml::createAttribute(const QString &ANom) {
    VerifierNom(ANom);
    xmlNodePtr n = Adopter(
        reinterpret_cast<xmlNodePtr>(xmlNewDocProp(FArbre, EnXmlChar(ANom.toUtf8()), nullptr)));
    return Interroger<IAttributXml>(Envelopper(n));
}

TPtr<INoeudXml> TDocumentXml::createTextNode(const QString &ATexte) {
    VerifierCaracteres(ATexte);
    return Envelopper(Adopter(xmlNewDocText(FArbre, EnXmlChar(ATexte.toUtf8()))));
}

TPtr<INoeudXml> TDocumentXml::createComment(const QString &ATexte) {
    VerifierCommentaire(ATexte);
    return Envelopper(Adopter(xmlNewDocComment(FArbre, EnXmlChar(ATexte.toUtf8()))));
}

TPtr<INoeudXml> TDocumentXml::createCDATASection(const QString &ATexte) {
    VerifierCDATA(ATexte);
    const QByteArray texte = ATexte.toUtf8();
    return Envelopper(Adopter(xmlNewCDataBlock(FArbre, EnXmlChar(texte), int(texte.size()))));
}

TPtr<INoeudXml> TDocumentXml::createProcessingInstruction(const QString &ACible,
                                                          const QString &ADonnees) {
    VerifierInstruction(ACible, ADonnees);
    return Envelopper(
        Adopter(xmlNewDocPI(FArbre, EnXmlChar(ACible.toUtf8()), EnXmlChar(ADonnees.toUtf8()))));
}

bool TDocumentXml::load(const QString &ANomFichier) {
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly)) {
        Remplacer(NouvelArbre());
        FErreur = TErreurAnalyseXml();
        FErreur.errorCode = XML_IO_LOAD_ERROR;
        FErreur.reason = MessageLectureFichier(ANomFichier, fichier.errorString());
        FErreur.url = ANomFichier;
        return false;
    }
    return Charger(fichier.readAll(), ANomFichier, false);
}

bool TDocumentXml::loadXML(const QString &ATexte) {
    return Charger(ATexte.toUtf8(), QString(), true);
}

bool TDocumentXml::loadBytes(const QByteArray &AOctets) {
    return Charger(AOctets, QString(), false);
}

bool TDocumentXml::Charger(const QByteArray &AOctets, const QString &AUrl, bool ATexte) {
    xmlDocPtr arbre = AnalyserDocument(AOctets, AUrl, ATexte, FInterdireDTD, FVolumineux, FErreur);
    if (!arbre) {
        Remplacer(NouvelArbre());
        return false;
    }
    try {
        PreparerDocument(arbre, FPreserverBlancs);
    } catch (...) {
        xmlFreeDoc(arbre);
        throw;
    }
    Remplacer(arbre);
    return true;
}

void TDocumentXml::Remplacer(xmlDocPtr ANouveau) {
    xmlDocPtr ancien = FArbre;
    ancien->_private = nullptr;
    FArbre = ANouveau;
    FArbre->_private = static_cast<TNoeudXmlBase *>(this);
    FNoeud = reinterpret_cast<xmlNodePtr>(FArbre);
    ++FVersion;
    // Nobody holds a node nor a list: no orphan is left and the former tree can go.
    if (FNbEnveloppes == 0 && FNbInstantanes == 0 && FOrphelins.empty())
        xmlFreeDoc(ancien);
    else
        FAnciensArbres.push_back(ancien);
}

TErreurAnalyseXml TDocumentXml::parseError() { return FErreur; }

QByteArray TDocumentXml::saveToBytes(const QString &AEncodage, bool AAvecBOM) {
    const TEncodageXml encodage = EncodageXml(AEncodage);
    const bool marque = AAvecBOM && !encodage.BOM.isEmpty();
    // Without a mark nor a declaration, only UTF-8 is recognised by a reader.
    const bool ajouter = !encodage.Utf8 && !marque;
    TBalisageXml balisage;
    const QByteArray texte =
        SerialiserNoeud(FNoeud, encodage.NomDeclare, ajouter, encodage.Utf8 ? nullptr : &balisage);
    QByteArray octets = EncoderTexte(texte, encodage, balisage);
    if (marque) octets.prepend(encodage.BOM);
    return octets;
}

void TDocumentXml::save(const QString &ANomFichier, const QString &AEncodage, bool AAvecBOM) {
    const QByteArray octets = saveToBytes(AEncodage, AAvecBOM);
    QSaveFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::WriteOnly))
        LeverEcritureFichier(ANomFichier, fichier.errorString());
    if (fichier.write(octets) != octets.size() || !fichier.commit())
        LeverEcritureFichier(ANomFichier, fichier.errorString());
}

bool TDocumentXml::preserveWhiteSpace() { return FPreserverBlancs; }

void TDocumentXml::setPreserveWhiteSpace(bool AValeur) { FPreserverBlancs = AValeur; }

void TDocumentXml::setProperty(const QString &ANom, const QVariant &AValeur) {
    if (ANom == u"SelectionNamespaces") {
        const QString texte = AValeur.toString();
        std::vector<std::pair<QByteArray, QByteArray>> espaces;
        if (!LireEspacesNoms(texte, espaces)) LeverEspacesNomsInvalides(texte);
        FSelectionNamespaces = texte;
        FEspacesNoms = std::move(espaces);
        if (FXPath) {
            xmlXPathFreeContext(FXPath);
            FXPath = nullptr;
        }
    } else if (ANom == u"ProhibitDTD") {
        if (AValeur.typeId() != QMetaType::Bool) LeverValeurPropriete(ANom);
        FInterdireDTD = AValeur.toBool();
    } else if (ANom == u"AutoriserVolumineux") {
        if (AValeur.typeId() != QMetaType::Bool) LeverValeurPropriete(ANom);
        FVolumineux = AValeur.toBool();
    } else if (ANom == u"SelectionLanguage") {
        if (AValeur.toString() != u"XPath") LeverValeurPropriete(ANom);
    } else {
        LeverProprieteInconnue(ANom);
    }
}

QVariant TDocumentXml::getProperty(const QString &ANom) {
    if (ANom == u"SelectionNamespaces") return FSelectionNamespaces;
    if (ANom == u"ProhibitDTD") return FInterdireDTD;
    if (ANom == u"AutoriserVolumineux") return FVolumineux;
    if (ANom == u"SelectionLanguage") return QStringLiteral("XPath");
    LeverProprieteInconnue(ANom);
}
