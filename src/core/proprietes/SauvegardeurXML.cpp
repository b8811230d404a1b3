/*
 * Converts a property bag to and from the child elements of an XML node. Reading goes from Lire to
 * LireSac, which walks the children and calls LireValeur for each; a nested bag sends LireValeur
 * back to LireSac one level deeper. Writing recurses in the same way between Ecrire and EcrireXML,
 * with a temporary saver on each nested element. Both directions depend on the Tags table and on
 * the same split between values held in an attribute and values held as text, so a change to one
 * side has to be made on the other.
 */
#include "core/proprietes/SauvegardeurXML.h"

#include "core/crypto/Hexa.h"
#include "core/proprietes/Proprietes.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/texte/Conversions.h"

#include <algorithm>
#include <array>

TAV_RESSOURCE(SauvegardeurXML, RS_TagInconnu, "Tag de type inconnu : %s")
TAV_RESSOURCE(SauvegardeurXML, RS_TropImbrique,
              "Les propriétés sont imbriquées sur plus de %d niveaux.")

namespace {

// In the order of TypeValeurProp.
const std::array<QString, 10> Tags = {QStringLiteral("Integer"),    QStringLiteral("Cardinal"),
                                      QStringLiteral("Int64"),      QStringLiteral("Double"),
                                      QStringLiteral("String"),     QStringLiteral("Boolean"),
                                      QStringLiteral("Proprietes"), QStringLiteral("Set"),
                                      QStringLiteral("Blob"),       QStringLiteral("TDateTime")};
// Accepted on reading only. Writing takes its tags from the table above, so such a value comes
// back out as "Double".
const QString TagExtended = QStringLiteral("Extended");
const QString AttributNom = QStringLiteral("nom");
const QString AttributValeur = QStringLiteral("val");
const QString AttributEspace = QStringLiteral("xml:space");

TPtr<IDocumentXml> DocumentDe(const TPtr<INoeudXml> &ANoeud) {
    // In the DOM, a document node has no owner document, so it has to be recognised and used
    // itself.
    if (ANoeud->nodeType() == DOCUMENT_NODE) return Interroger<IDocumentXml>(ANoeud);
    return ANoeud->ownerDocument();
}

// Reading recurses per nested bag: a file of hostile depth would exhaust the stack.
constexpr int32_t ProfondeurMaximale = 256;

[[noreturn]] void LeverTagInconnu(const QString &ATag) {
    throw EExceptionSauvegardeurXML(
        Format(ChargerChaineRessourceTraduite(SauvegardeurXML_RS_TagInconnu), ATag));
}

// The position in Tags is the numeric value of the kind: "Boolean", at index 5, gives tvBoolean.
// Adding or moving a kind in the enumeration therefore requires the same change in the table. The
// comparison is case-sensitive.
TypeValeurProp TypeDuTag(const QString &ATag) {
    if (ATag == TagExtended) return TypeValeurProp::tvDouble;
    for (size_t i = 0; i < Tags.size(); ++i)
        if (Tags[i] == ATag) return TypeValeurProp(i);
    LeverTagInconnu(ATag);
}

// Two hexadecimal digits per byte; an odd last digit is ignored.
QByteArray OctetsHexa(const QString &ATexte) {
    // The division drops the odd digit: "0A1" gives one byte, and only "0A" is passed on for
    // conversion.
    QByteArray octets(ATexte.size() / 2, Qt::Uninitialized);
    HexaVersBin(ATexte.left(2 * octets.size()), octets.data(), int32_t(octets.size()));
    return octets;
}

// Declared ahead because LireValeur and LireSac call each other.
int32_t LireSac(TProprietes &AProprietes, const TPtr<INoeudXml> &ANoeud, int32_t AProfondeur);

// AProfondeur: the level of the bag that AElement belongs to, 0 for the bag first read.
TValeurProp LireValeur(TypeValeurProp AType, const TPtr<IElementXml> &AElement,
                       int32_t AProfondeur) {
    // Strings, sets, blobs and nested bags make no use of this attribute.
    const QString val = AElement->getAttribute(AttributValeur);
    switch (AType) {
    case TypeValeurProp::tvInteger: return TValeurProp::Create(TexteEnInt32(val));
    case TypeValeurProp::tvCardinal: return TValeurProp::Create(TexteEnUInt32(val));
    case TypeValeurProp::tvInt64: return TValeurProp::Create(TexteEnInt64(val));
    case TypeValeurProp::tvDouble: return TValeurProp::Create(TexteEnDouble(val));
    case TypeValeurProp::tvDateTime: return TValeurProp::CreateDateTime(TexteEnDouble(val));
    case TypeValeurProp::tvBoolean: return TValeurProp::Create(TexteEnBooleen(val));
    case TypeValeurProp::tvString: return TValeurProp::Create(AElement->textContent());
    case TypeValeurProp::tvSet: {
        TEnsembleOctets ensemble;
        HexaVersBin(AElement->textContent(), ensemble.Octets.data(),
                    int32_t(ensemble.Octets.size()));
        return TValeurProp::CreateSet(ensemble);
    }
    case TypeValeurProp::tvBlob: {
        const QByteArray octets = OctetsHexa(AElement->textContent());
        // A text of zero or one digit yields no byte and becomes an empty blob.
        return octets.isEmpty()
                   ? TValeurProp::CreateBlobVide()
                   : TValeurProp::CreateBlob(octets.constData(), int32_t(octets.size()));
    }
    // The one kind that leaves the switch; what follows reads the nested bag.
    case TypeValeurProp::tvProprietes: break;
    }
    // Checked before descending. A bag at level 255 may still hold one at level 256, but an
    // element in a bag at level 256 may not open another.
    if (AProfondeur >= ProfondeurMaximale)
        throw EExceptionSauvegardeurXML(Format(
            ChargerChaineRessourceTraduite(SauvegardeurXML_RS_TropImbrique), ProfondeurMaximale));
    // Read into a local bag, so if a nested value fails, the parent receives no partial entry. The
    // nested count is dropped.
    TProprietes imbriquees;
    LireSac(imbriquees, AElement, AProfondeur + 1);
    return TValeurProp::Create(std::move(imbriquees));
}

int32_t LireSac(TProprietes &AProprietes, const TPtr<INoeudXml> &ANoeud, int32_t AProfondeur) {
    // The old content goes before the first child is examined, so even a node without children, or
    // a failure on its first child, leaves the bag emptied.
    AProprietes.Vider();
    int32_t nombre = 0;
    for (TPtr<INoeudXml> enfant = ANoeud->firstChild(); enfant; enfant = enfant->nextSibling()) {
        // Only elements are values (a processing instruction may bear a tag's name).
        const TPtr<IElementXml> element = Interroger<IElementXml>(enfant);
        // Text and comment nodes are refused too, under their DOM names such as "#text". Layout
        // white space between the elements must therefore already be gone from the tree.
        if (!element) LeverTagInconnu(enfant->nodeName());
        const TypeValeurProp type = TypeDuTag(element->tagName());
        // The value is converted before it is stored, so a failing one adds nothing. When two
        // elements bear the same name, the later value takes the place of the earlier one.
        AProprietes.SetValeur(element->getAttribute(AttributNom),
                              LireValeur(type, element, AProfondeur));
        // A nested bag does not count, either for itself or for its content: an Integer, a String
        // and a Proprietes holding three values give 2. A repeated name is counted each time.
        if (type != TypeValeurProp::tvProprietes) ++nombre;
    }
    return nombre;
}

QString TexteDeValeur(const TValeurProp &AValeur) {
    switch (AValeur.Type()) {
    case TypeValeurProp::tvInteger: return QString::number(AValeur.Entier());
    case TypeValeurProp::tvCardinal: return QString::number(AValeur.Cardinal());
    case TypeValeurProp::tvInt64: return QString::number(AValeur.Int64());
    case TypeValeurProp::tvDouble: return DoubleEnTexte(AValeur.Flottant());
    case TypeValeurProp::tvDateTime: return DoubleEnTexte(AValeur.DateHeure());
    case TypeValeurProp::tvBoolean:
        // True is written as "-1", not "1".
        return AValeur.Booleen() ? QStringLiteral("-1") : QStringLiteral("0");
    case TypeValeurProp::tvString: return AValeur.Chaine();
    case TypeValeurProp::tvSet: {
        const auto &octets = AValeur.Ensemble().Octets;
        return BinVersHexa(octets.data(), int32_t(octets.size()));
    }
    case TypeValeurProp::tvBlob:
        return BinVersHexa(AValeur.Blob().constData(), int32_t(AValeur.Blob().size()));
    // A nested bag has no text of its own; Ecrire writes its children instead.
    case TypeValeurProp::tvProprietes: break;
    }
    return QString();
}

// A text of white space only is layout to a reader (and to the layout of the file) unless
// its element says otherwise.
bool EstBlancsSeulement(const QString &ATexte) {
    // An empty string is excluded, as it has no white space to preserve.
    return !ATexte.isEmpty() && std::all_of(ATexte.cbegin(), ATexte.cend(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    });
}

// Must agree with LireValeur, which reads these kinds from the attribute and the others from the
// content of the element.
bool EstDansVal(TypeValeurProp AType) {
    return AType != TypeValeurProp::tvString && AType != TypeValeurProp::tvSet &&
           AType != TypeValeurProp::tvBlob && AType != TypeValeurProp::tvProprietes;
}

} // namespace

TSauvegardeur::~TSauvegardeur() = default;

TSauvegardeurXML::TSauvegardeurXML(const TPtr<INoeudXml> &ANoeud) : FNoeud(ANoeud) {}

// Nothing to reset: each Lire starts again from the node's first child.
void TSauvegardeurXML::Rewind() {}

// Children are appended after those already there. Writing twice to the same node gives every
// property twice, so the caller supplies an empty node.
void TSauvegardeurXML::Ecrire(const TProprietes &AProprietes) {
    const TPtr<IDocumentXml> document = DocumentDe(FNoeud);
    for (int32_t i = 0; i < AProprietes.NbProprietes(); ++i) {
        QString nom;
        const TValeurProp &valeur = AProprietes.GetPropNumero(i, nom);
        const TPtr<IElementXml> enfant = document->createElement(Tags[size_t(valeur.Type())]);
        // Attached before it is filled: if the document then refuses a text, this element and the
        // earlier ones remain in the tree.
        FNoeud->appendChild(enfant);
        const QString texte = TexteDeValeur(valeur);
        if (valeur.Type() == TypeValeurProp::tvProprietes)
            EcrireXML(valeur.Proprietes(), enfant);
        else if (!EstDansVal(valeur.Type()))
            enfant->setTextContent(texte);
        // Attributes are set in the order in which they are meant to appear, the name first.
        enfant->setAttribute(AttributNom, nom);
        if (valeur.Type() == TypeValeurProp::tvString && EstBlancsSeulement(texte))
            enfant->setAttribute(AttributEspace, QStringLiteral("preserve"));
        if (EstDansVal(valeur.Type())) enfant->setAttribute(AttributValeur, texte);
    }
}

int32_t TSauvegardeurXML::Lire(TProprietes &AProprietes) { return LireSac(AProprietes, FNoeud, 0); }

void TSauvegardeurXML::EcrireXML(const TProprietes &AProprietes, const TPtr<INoeudXml> &ANoeud) {
    TSauvegardeurXML(ANoeud).Ecrire(AProprietes);
}

int32_t TSauvegardeurXML::LireXML(TProprietes &AProprietes, const TPtr<INoeudXml> &ANoeud) {
    return TSauvegardeurXML(ANoeud).Lire(AProprietes);
}
