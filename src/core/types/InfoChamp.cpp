/*
 * Flattens a record type's description into a list of fields, nested ones included, and renders
 * the values of a record as text. TInfosChamps walks the type once at construction, creating and
 * owning a TInfoChamp for each field, nested field and element of a one-dimensional array; lookups
 * and listings then work from that list. A TInfoChamp holds an offset from the start of the
 * outermost record, so its methods take that record's address, not that of the nested one.
 */
#include "core/types/InfoChamp.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "core/types/DeclarationsType.h"
#include "core/types/InfosGlobales.h"

#include <cstring>

TAV_RESSOURCE(InfoChamp, RS_ContenuInvalide,
              "<Invalide, exception dans TInfoChamp.StrContenuChamp>")

namespace {

// Copied byte by byte because a field's address need not be aligned for T.
template <class T> T Lire(const void *AAdresse) {
    T v;
    std::memcpy(&v, AAdresse, sizeof v);
    return v;
}

// Goes through double with 15 significant digits, so 0.1 shows without binary rounding noise; the
// point then becomes the locale's decimal separator.
QString TexteFlottant(long double AValeur) {
    QString t = QString::number(double(AValeur), 'g', 15);
    return t.replace(u'.', ParametresLocale().SeparateurDecimal);
}

// Declared ahead because arrays call it for their elements and it calls them back for nested
// arrays.
QString TexteOrdinaire(const void *AValeur, const TInfoType *AInfo);

QString TexteElements(const void *APremier, int64_t ANombre, int32_t ATailleElement,
                      const TInfoType *AElement) {
    QStringList textes;
    for (int64_t i = 0; i < ANombre; ++i)
        textes.append(
            TexteOrdinaire(static_cast<const uint8_t *>(APremier) + i * ATailleElement, AElement));
    return u'[' + textes.join(u',') + u']';
}

QString TexteEnsemble(const void *AValeur, const TInfoType *AInfo) {
    const auto *octets = static_cast<const uint8_t *>(AValeur);
    // The stored bytes start at the multiple of 8 at or below the minimum. With a minimum of 10
    // the base is 8, so element 10 is bit 2 of the first byte.
    const int64_t base = AInfo->Minimum / 8 * 8;
    QStringList membres;
    for (int64_t e = AInfo->Minimum; e <= AInfo->Maximum; ++e) {
        const int64_t bit = e - base;
        if (!(octets[bit / 8] & (1u << (bit % 8)))) continue;
        const TInfoType *element = AInfo->Element;
        // Names are indexed from the element type's own minimum, which may differ from the set's;
        // a member beyond the names shows as its number.
        membres.append(element && e - element->Minimum < element->NomsValeurs.size()
                           ? element->NomsValeurs[int(e - element->Minimum)]
                           : QString::number(e));
    }
    return u'[' + membres.join(u',') + u']';
}

// The text of a value as its type shows it, without a text representation.
QString TexteOrdinaire(const void *AValeur, const TInfoType *AInfo) {
    if (!AInfo) return {};
    switch (AInfo->Kind) {
    case TypeKind::tkInteger: return QString::number(AInfo->LireOrdinal(AValeur));
    case TypeKind::tkChar: return QString(QChar::fromLatin1(Lire<char>(AValeur)));
    case TypeKind::tkWChar: return QString(QChar(Lire<char16_t>(AValeur)));
    case TypeKind::tkEnumeration: {
        const int64_t o = AInfo->LireOrdinal(AValeur);
        // The names start at the minimum: with a minimum of 1, value 3 takes name 2. A value
        // outside the names shows as a number instead of reading past the list.
        const int64_t i = o - AInfo->Minimum;
        return i >= 0 && i < AInfo->NomsValeurs.size() ? AInfo->NomsValeurs[int(i)]
                                                       : QString::number(o);
    }
    case TypeKind::tkInt64:
        // A minimum of 0 marks the unsigned type, whose upper half would otherwise show as
        // negative.
        return AInfo->Minimum != 0 ? QString::number(Lire<int64_t>(AValeur))
                                   : QString::number(Lire<uint64_t>(AValeur));
    case TypeKind::tkFloat:
        switch (AInfo->Flottant) {
        case TypeFlottant::ftSingle: return TexteFlottant(Lire<float>(AValeur));
        case TypeFlottant::ftDouble: return TexteFlottant(Lire<double>(AValeur));
        default: return TexteFlottant(Lire<long double>(AValeur));
        }
    case TypeKind::tkUString: return *static_cast<const QString *>(AValeur);
    case TypeKind::tkSet: return TexteEnsemble(AValeur, AInfo);
    case TypeKind::tkArray:
        return TexteElements(AValeur, AInfo->NombreElements, AInfo->TailleElement, AInfo->Element);
    case TypeKind::tkDynArray:
        if (!AInfo->Tableau) return {};
        return TexteElements(AInfo->Tableau->Elements(AValeur), AInfo->Tableau->Longueur(AValeur),
                             AInfo->TailleElement, AInfo->Element);
    case TypeKind::tkRecord: return QStringLiteral("(record)");
    case TypeKind::tkClass:
        // A class reference shows its class name; other class values are object pointers and fall
        // through to the address form.
        if (AInfo == InfoType<TClass>()) {
            const TClass c = Lire<TClass>(AValeur);
            return c ? c->ClassName() : QStringLiteral("(nil)");
        }
        [[fallthrough]];
    case TypeKind::tkInterface: {
        const void *p = Lire<const void *>(AValeur);
        // Sixteen digits padded with zeros: 0x4a2f10 gives "(@ 00000000004A2F10)".
        return p ? QStringLiteral("(@ %1)").arg(quintptr(p), 16, 16, QLatin1Char('0')).toUpper()
                 : QStringLiteral("(nil)");
    }
    default: return {};
    }
}

} // namespace

// --- TInfoChamp ---

TInfoChamp::TInfoChamp(const TInfoChamp *AParent, const QString &ANom, int32_t AOffset,
                       int32_t ATaille, const TInfoType *AInfo)
    : Nom(ANom), FParent(AParent), FOffset(AOffset), Taille(ATaille), Info(AInfo),
      Kind(AInfo ? AInfo->Kind : TypeKind::tkUnknown),
      FComparateur(ComparateurParDefaut(AInfo, ATaille)),
      FSerialiseur(SerialiseurParDefaut(AInfo, ATaille)),
      FStringRepr(StringReprParDefaut(AInfo, ATaille)) {}

// A type's own representation takes precedence over the ordinary text. An exception from either
// becomes a fixed text, so one bad field does not stop the listing of a record, unless
// RelancerSiGrave rethrows it.
QString TInfoChamp::StrContenuChamp(const void *ARecord) const {
    try {
        if (FStringRepr) return FStringRepr->ToStringRepr(Adresse(ARecord));
        return TexteOrdinaire(Adresse(ARecord), Info);
    } catch (...) {
        RelancerSiGrave();
        return ChargerChaineRessourceTraduite(InfoChamp_RS_ContenuInvalide);
    }
}

// Only enumerations are checked, against their declared bounds; the other kinds pass.
bool TInfoChamp::CheckValue(const void *ARecord) const {
    if (Kind != TypeKind::tkEnumeration) return true;
    const int64_t o = Info->LireOrdinal(Adresse(ARecord));
    return o >= Info->Minimum && o <= Info->Maximum;
}

QString TInfoChamp::ToString() const {
    return Nom + QStringLiteral(" @") + QString::number(FOffset) + QStringLiteral(" : ") +
           NomTypeKind(Kind);
}

// Starts at the parent: the field's own representation does not count.
bool TInfoChamp::Parent_Has_Repr() const {
    for (const TInfoChamp *p = FParent; p; p = p->FParent)
        if (p->FStringRepr) return true;
    return false;
}

// --- TInfosChamps ---

TInfosChamps::TInfosChamps(const TInfoType *AEnregistrement) {
    try {
        Decrire(QString(), 0, nullptr, AEnregistrement);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the fields already made are
        // freed here.
        qDeleteAll(FChamps);
        throw;
    }
}

TInfosChamps::~TInfosChamps() { qDeleteAll(FChamps); }

TInfoChamp *TInfosChamps::Ajouter(const TInfoChamp *AParent, const QString &ANom, int32_t AOffset,
                                  const TInfoType *AInfo, int32_t ATaille) {
    auto *c = new TInfoChamp(AParent, ANom, AOffset, ATaille, AInfo);
    FChamps.append(c);
    // Keyed in lower case, as GetInfoChamp searches, so names match whatever their case.
    FChampsParNom.insert(Minuscules(ANom), c);
    return c;
}

// Adds each field before its nested ones, so parents precede children in FChamps. The prefix and
// offset accumulate: "X" at 4 inside "Pos" at 8 becomes "Pos.X" at 12.
void TInfosChamps::Decrire(const QString &APrefixe, int32_t AOffset, const TInfoChamp *AParent,
                           const TInfoType *AEnregistrement) {
    for (const TypeInfoChampEnregistement &champ : AEnregistrement->Champs) {
        const TInfoType *type = champ.PtrInfoChamp;
        TInfoChamp *c =
            Ajouter(AParent, APrefixe + champ.Nom, AOffset + champ.Offset, type, type->Taille);
        switch (type->Kind) {
        case TypeKind::tkRecord: Decrire(c->Nom + u'.', c->FOffset, c, type); break;
        case TypeKind::tkDynArray:
            // Byte lists (QByteArray's storage) compare as blobs.
            if (!c->FComparateur && type->TailleElement == 1 && type->TableauPartage)
                c->FComparateur = &TBaseComparer::ComparerBlob;
            break;
        case TypeKind::tkArray: {
            // Arrays of several dimensions are described as a whole only.
            if (type->NombreDimensions != 1) break;
            // Filled before the elements are made, since their names use it and GetChamps later
            // expands "[*]" from it. An array indexed by an enumeration gets the value names,
            // otherwise numbers from 0.
            for (int32_t i = 0; i < type->NombreElements; ++i)
                c->FValeursEnum.append(type->Index ? type->Index->NomsValeurs.value(i)
                                                   : QString::number(i));
            for (int32_t i = 0; i < type->NombreElements; ++i) {
                // With "Notes" at 16 and 4-byte elements, "Notes[2]" lies at 24.
                TInfoChamp *e = Ajouter(c, c->Nom + u'[' + c->FValeursEnum[i] + u']',
                                        c->FOffset + i * type->TailleElement, type->Element,
                                        type->TailleElement);
                // Only record elements are broken down further; an element that is itself an array
                // stays whole.
                if (type->Element && type->Element->Kind == TypeKind::tkRecord)
                    Decrire(e->Nom + u'.', e->FOffset, e, type->Element);
            }
            break;
        }
        default: break;
        }
    }
}

TInfoChamp *TInfosChamps::GetInfoChamp(const QString &ANom) const {
    return FChampsParNom.value(Minuscules(ANom), nullptr);
}

// "Lignes[*].Prix" gives "Lignes[0].Prix", "Lignes[1].Prix" and so on, in index order. A name
// without "[*]" gives one entry, null when the field is unknown, so callers must expect nulls; an
// unknown array gives an empty list.
QList<TInfoChamp *> TInfosChamps::GetChamps(const QString &AModele) const {
    static const QString tous = QStringLiteral("[*]");
    const qsizetype joker = AModele.indexOf(tous);
    if (joker < 0) return {GetInfoChamp(AModele)};
    const TInfoChamp *tableau = GetInfoChamp(AModele.left(joker));
    if (!tableau) return {};
    QList<TInfoChamp *> r;
    for (const QString &element : tableau->FValeursEnum) {
        QString nom = AModele;
        nom.replace(joker, tous.size(), u'[' + element + u']');
        r.append(GetInfoChamp(nom));
    }
    return r;
}

QStringList TInfosChamps::GetNomChamps() const {
    QStringList r;
    for (const TInfoChamp *c : FChamps) r.append(c->Nom);
    return r;
}

// Outside mfRaw, a record with a representation appears as one field and its parts are hidden; a
// record without one is left out, its parts standing for it.
bool TInfosChamps::PasseLeFiltre(const TInfoChamp *AChamp, TypeModeFiltreChamps AFiltre) const {
    if (AFiltre == TypeModeFiltreChamps::mfRaw) return true;
    return !AChamp->Parent_Has_Repr() &&
           !(AChamp->Kind == TypeKind::tkRecord && !AChamp->FStringRepr);
}

QStringList TInfosChamps::NomsChamps(TypeModeFiltreChamps AFiltre) const {
    QStringList r;
    for (const TInfoChamp *c : FChamps)
        if (PasseLeFiltre(c, AFiltre)) r.append(c->Nom);
    return r;
}

// Same filter and order as NomsChamps and ContenuInexistant, so the three lists match position by
// position for a given filter.
QStringList TInfosChamps::StrContenuSimple(const void *ARecord,
                                           TypeModeFiltreChamps AFiltre) const {
    QStringList r;
    for (const TInfoChamp *c : FChamps)
        if (PasseLeFiltre(c, AFiltre)) r.append(c->StrContenuChamp(ARecord));
    return r;
}

// Placeholders for a record that does not exist, one per listed field.
QStringList TInfosChamps::ContenuInexistant(TypeModeFiltreChamps AFiltre) const {
    QStringList r;
    for (const TInfoChamp *c : FChamps)
        if (PasseLeFiltre(c, AFiltre)) r.append(QStringLiteral("<>"));
    return r;
}

QString TInfosChamps::ToString() const {
    QString r;
    for (const TInfoChamp *c : FChamps) r += c->ToString() + QStringLiteral("; ");
    return r;
}
