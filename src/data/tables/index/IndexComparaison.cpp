#include "data/tables/index/IndexComparaison.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/numerique/MergeSort.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <cstring>
#include <memory>

TAV_RESSOURCE(IndexComparaison, RS_ErreurTriDoublon, "Erreur de tri (doublon) !")

EExceptionDetectionDoublon::EExceptionDetectionDoublon(const QString &AMessage)
    : Exception(AMessage) {}

EExceptionDetectionDoublon::EExceptionDetectionDoublon(const TGroupesDoublons &AGroupes)
    : Exception(ChargerChaineRessourceTraduite(IndexComparaison_RS_ErreurTriDoublon)),
      FGroupes(AGroupes) {}

TIndexComparaison_::TIndexComparaison_(TCustomXi &ATable, const TAuxDeclIndex &ADecl,
                                       TComparaisonArticles AComparaison, TFiltreArticle AFiltre,
                                       const TComparateurChamps &AComparateur)
    : FTable(ATable), FDecl(ADecl), FComparaison(std::move(AComparaison)),
      FFiltre(std::move(AFiltre)), FComparateur(AComparateur),
      FChampsCle(ChampsCleDe(FComparaison)),
      FChampsEmpreinte(FChampsCle.empty() && ADecl.Mode == TypeModeIndexation::modeUnique &&
                               !ADecl.ModeParArticle
                           ? ChampsEmpreinteDe(FComparaison)
                           : std::vector<TChampCle>()),
      FChampsTri(FChampsCle.empty() ? ChampsTriDe(FComparaison) : std::vector<TChampCle>()),
      FEntrees(ATable.Base(), !FChampsCle.empty()) {
    // The bits of the fields after the first n are cleared, from the last field up.
    FMasques.assign(FChampsCle.size() + 1, ~TCle(0));
    TCle masque = ~TCle(0);
    for (size_t n = FChampsCle.size(); n-- > 1;) {
        masque = FChampsCle[n].Largeur >= 128 ? 0 : masque << FChampsCle[n].Largeur;
        FMasques[n] = masque;
    }
}

namespace {
// The key fields whose comparer is one of the plain numbers' are compared in place, with
// no call per field; the order is TComparateurChamps::ComparerArticles's.
enum class TypeCleEnPlace : uint8_t {
    Cardinal,
    Integer,
    Int64,
    Word,
    SmallInt,
    Byte,
    ShortInt,
    Date,
    // Sixteen bytes compared as memcmp does (a GUID).
    Guid,
    // A field without comparer: passed over, as ComparerArticles does.
    Sans,
    // Another comparer: no comparison in place.
    Aucun
};

struct TCleEnPlace {
    int32_t Offset;
    TypeCleEnPlace Genre;
    bool Inverse;
};

TypeCleEnPlace GenreEnPlace(TComparaisonAdresses AComparateur) {
    struct TGenre {
        TComparaisonAdresses Fonction;
        TypeCleEnPlace Genre;
    };
    static const TGenre genres[] = {
        {&TBaseComparer::ComparerCardinal, TypeCleEnPlace::Cardinal},
        {&TBaseComparer::ComparerInteger, TypeCleEnPlace::Integer},
        {&TBaseComparer::ComparerInt64, TypeCleEnPlace::Int64},
        {&TBaseComparer::ComparerWord, TypeCleEnPlace::Word},
        {&TBaseComparer::ComparerChar, TypeCleEnPlace::Word},
        {&TBaseComparer::ComparerSmallInt, TypeCleEnPlace::SmallInt},
        {&TBaseComparer::ComparerByte, TypeCleEnPlace::Byte},
        {&TBaseComparer::ComparerBoolean, TypeCleEnPlace::Byte},
        {&TBaseComparer::ComparerAnsiChar, TypeCleEnPlace::Byte},
        {&TBaseComparer::ComparerShortInt, TypeCleEnPlace::ShortInt},
        {&TBaseComparer::ComparerDate, TypeCleEnPlace::Date},
        {&TBaseComparer::ComparerTGUID, TypeCleEnPlace::Guid},
    };
    for (const TGenre &g : genres)
        if (g.Fonction == AComparateur) return g.Genre;
    return TypeCleEnPlace::Aucun;
}

template <class V> int32_t ComparerEnPlace(const uint8_t *A, const uint8_t *B) {
    V a, b;
    std::memcpy(&a, A, sizeof a);
    std::memcpy(&b, B, sizeof b);
    return (a > b) - (a < b);
}

template <class V> V Lire(const uint8_t *A) {
    V a;
    std::memcpy(&a, A, sizeof a);
    return a;
}

int32_t ComparerCle(const TCleEnPlace &ACle, const uint8_t *A, const uint8_t *B) {
    A += ACle.Offset;
    B += ACle.Offset;
    switch (ACle.Genre) {
    case TypeCleEnPlace::Cardinal: return ComparerEnPlace<uint32_t>(A, B);
    case TypeCleEnPlace::Integer: return ComparerEnPlace<int32_t>(A, B);
    case TypeCleEnPlace::Int64: return ComparerEnPlace<int64_t>(A, B);
    case TypeCleEnPlace::Word: return ComparerEnPlace<uint16_t>(A, B);
    case TypeCleEnPlace::SmallInt: return ComparerEnPlace<int16_t>(A, B);
    case TypeCleEnPlace::Byte: return ComparerEnPlace<uint8_t>(A, B);
    case TypeCleEnPlace::ShortInt: return ComparerEnPlace<int8_t>(A, B);
    // What ComparerDate answers, NaN included (equal to everything).
    case TypeCleEnPlace::Date: return ComparerEnPlace<double>(A, B);
    case TypeCleEnPlace::Guid: {
        const int c = std::memcmp(A, B, 16);
        return (c > 0) - (c < 0);
    }
    case TypeCleEnPlace::Sans:
    case TypeCleEnPlace::Aucun: break;
    }
    return 0;
}

// Several fields in place. A named type, so that the key searches find it behind the
// std::function (target) and compare inline at each probe of the binary search.
struct TComparaisonCles {
    std::vector<TCleEnPlace> Cles;
    int32_t operator()(const void *A, const void *B, int32_t ANombre) const {
        const size_t n = ANombre < 1 ? Cles.size() : std::min(size_t(ANombre), Cles.size());
        for (size_t i = 0; i < n; ++i) {
            const int32_t r = ComparerCle(Cles[i], static_cast<const uint8_t *>(A),
                                          static_cast<const uint8_t *>(B));
            if (r != 0) return Cles[i].Inverse ? -r : r;
        }
        return 0;
    }
};

// One field, the common key: no loop.
template <class V> struct TComparaisonUnChamp {
    int32_t Offset;
    bool Inverse;
    int32_t operator()(const void *A, const void *B, int32_t) const {
        const int32_t r = ComparerEnPlace<V>(static_cast<const uint8_t *>(A) + Offset,
                                             static_cast<const uint8_t *>(B) + Offset);
        return Inverse ? -r : r;
    }
};
template <class V> TComparaisonArticles ComparaisonUnChamp(int32_t AOffset, bool AInverse) {
    return TComparaisonUnChamp<V>{AOffset, AInverse};
}

TComparaisonArticles ComparaisonEnPlace(const std::vector<TCleEnPlace> &ACles) {
    if (ACles.size() == 1) {
        const TCleEnPlace &c = ACles[0];
        switch (c.Genre) {
        case TypeCleEnPlace::Cardinal: return ComparaisonUnChamp<uint32_t>(c.Offset, c.Inverse);
        case TypeCleEnPlace::Integer: return ComparaisonUnChamp<int32_t>(c.Offset, c.Inverse);
        case TypeCleEnPlace::Int64: return ComparaisonUnChamp<int64_t>(c.Offset, c.Inverse);
        case TypeCleEnPlace::Word: return ComparaisonUnChamp<uint16_t>(c.Offset, c.Inverse);
        case TypeCleEnPlace::SmallInt: return ComparaisonUnChamp<int16_t>(c.Offset, c.Inverse);
        case TypeCleEnPlace::Byte: return ComparaisonUnChamp<uint8_t>(c.Offset, c.Inverse);
        case TypeCleEnPlace::ShortInt: return ComparaisonUnChamp<int8_t>(c.Offset, c.Inverse);
        case TypeCleEnPlace::Date: return ComparaisonUnChamp<double>(c.Offset, c.Inverse);
        case TypeCleEnPlace::Guid:
        case TypeCleEnPlace::Sans:
        case TypeCleEnPlace::Aucun: break;
        }
    }
    return TComparaisonCles{ACles};
}
} // namespace

TComparaisonArticles TIndexComparaison_::ComparaisonCardinal(int32_t AOffset) {
    return ComparaisonUnChamp<uint32_t>(AOffset, false);
}

namespace {
// The size in bits and the signedness of a plain integer kept in place; 0 for any other.
std::pair<uint8_t, bool> LargeurEnPlace(TypeCleEnPlace AGenre) {
    switch (AGenre) {
    case TypeCleEnPlace::Cardinal: return {32, false};
    case TypeCleEnPlace::Integer: return {32, true};
    case TypeCleEnPlace::Int64: return {64, true};
    case TypeCleEnPlace::Word: return {16, false};
    case TypeCleEnPlace::SmallInt: return {16, true};
    case TypeCleEnPlace::Byte: return {8, false};
    case TypeCleEnPlace::ShortInt: return {8, true};
    case TypeCleEnPlace::Guid: return {128, false};
    case TypeCleEnPlace::Date:
    case TypeCleEnPlace::Sans:
    case TypeCleEnPlace::Aucun: break;
    }
    return {0, false};
}

template <class V, TypeCleEnPlace G>
std::vector<TCleEnPlace> ClesUnChamp(const TComparaisonArticles &AComparaison) {
    if (const auto *c = AComparaison.target<TComparaisonUnChamp<V>>())
        return {TCleEnPlace{c->Offset, G, c->Inverse}};
    return {};
}
} // namespace

std::vector<TIndexComparaison_::TChampCle>
TIndexComparaison_::ChampsCleDe(const TComparaisonArticles &AComparaison) {
    std::vector<TCleEnPlace> cles;
    if (const auto *c = AComparaison.target<TComparaisonCles>())
        cles = c->Cles;
    else
        for (auto lire : {ClesUnChamp<uint32_t, TypeCleEnPlace::Cardinal>,
                          ClesUnChamp<int32_t, TypeCleEnPlace::Integer>,
                          ClesUnChamp<int64_t, TypeCleEnPlace::Int64>,
                          ClesUnChamp<uint16_t, TypeCleEnPlace::Word>,
                          ClesUnChamp<int16_t, TypeCleEnPlace::SmallInt>,
                          ClesUnChamp<uint8_t, TypeCleEnPlace::Byte>,
                          ClesUnChamp<int8_t, TypeCleEnPlace::ShortInt>})
            if (cles.empty()) cles = lire(AComparaison);
    std::vector<TChampCle> champs;
    size_t largeur = 0;
    for (const TCleEnPlace &c : cles) {
        // A field without comparer compares equal: it takes no bits.
        const auto [bits, signe] = c.Genre == TypeCleEnPlace::Sans
                                       ? std::pair<uint8_t, bool>{0, false}
                                       : LargeurEnPlace(c.Genre);
        if (bits == 0 && c.Genre != TypeCleEnPlace::Sans) return {};
        largeur += bits;
        champs.push_back(TChampCle{c.Offset, bits, signe, c.Inverse});
    }
    if (largeur > 8 * sizeof(TCle)) return {};
    return champs;
}

std::vector<TIndexComparaison_::TChampCle>
TIndexComparaison_::ChampsEmpreinteDe(const TComparaisonArticles &AComparaison) {
    const auto *c = AComparaison.target<TComparaisonCles>();
    if (!c) return {};
    std::vector<TChampCle> champs;
    for (const TCleEnPlace &cle : c->Cles) {
        if (cle.Genre == TypeCleEnPlace::Sans) continue;
        // A date compares NaN equal to everything: no digest tells such keys apart.
        const uint8_t bits = LargeurEnPlace(cle.Genre).first;
        if (bits == 0) return {};
        champs.push_back(TChampCle{cle.Offset, bits, false, false});
    }
    return champs;
}

std::vector<TIndexComparaison_::TChampCle>
TIndexComparaison_::ChampsTriDe(const TComparaisonArticles &AComparaison) {
    std::vector<TCleEnPlace> cles;
    if (const auto *c = AComparaison.target<TComparaisonCles>())
        cles = c->Cles;
    else if (const auto *j = AComparaison.target<TComparaisonUnChamp<double>>())
        cles = {TCleEnPlace{j->Offset, TypeCleEnPlace::Date, j->Inverse}};
    std::vector<TChampCle> champs;
    size_t largeur = 0;
    bool date = false;
    for (const TCleEnPlace &c : cles) {
        if (c.Genre == TypeCleEnPlace::Sans) continue;
        if (c.Genre == TypeCleEnPlace::Date) {
            date = true;
            largeur += 64;
            champs.push_back(TChampCle{c.Offset, 64, false, c.Inverse, true});
            continue;
        }
        const auto [bits, signe] = LargeurEnPlace(c.Genre);
        if (bits == 0) return {};
        largeur += bits;
        champs.push_back(TChampCle{c.Offset, bits, signe, c.Inverse});
    }
    if (!date || largeur > 8 * sizeof(TCle)) return {};
    return champs;
}

bool TIndexComparaison_::CleTri(const void *ARecord, TCle &ACle) const {
    const uint8_t *r = static_cast<const uint8_t *>(ARecord);
    TCle k = 0;
    for (const TChampCle &c : FChampsTri) {
        TCle v = 0;
        if (c.Date) {
            double d = Lire<double>(r + c.Offset);
            if (d != d) return false;
            // -0 and +0 compare equal; the sign bit flipped for positive values, every bit
            // for negative ones, puts the doubles in order as unsigned integers.
            if (d == 0) d = 0;
            uint64_t b;
            std::memcpy(&b, &d, sizeof b);
            v = (b >> 63) ? ~b : b | (uint64_t(1) << 63);
        } else {
            switch (c.Largeur) {
            case 8: v = r[c.Offset]; break;
            case 16: v = Lire<uint16_t>(r + c.Offset); break;
            case 32: v = Lire<uint32_t>(r + c.Offset); break;
            case 64: v = Lire<uint64_t>(r + c.Offset); break;
            default: break;
            }
            if (c.Signe) v ^= TCle(1) << (c.Largeur - 1);
        }
        const TCle tous = (TCle(1) << c.Largeur) - 1;
        if (c.Inverse) v = ~v & tous;
        k = (k << c.Largeur) | (v & tous);
    }
    ACle = k;
    return true;
}

TIndexComparaison_::TCle TIndexComparaison_::CleDe(const void *ARecord, int32_t ANombre) const {
    const size_t n = ANombre < 1 ? FChampsCle.size() : std::min(size_t(ANombre), FChampsCle.size());
    const uint8_t *r = static_cast<const uint8_t *>(ARecord);
    TCle k = 0;
    for (size_t i = 0; i < FChampsCle.size(); ++i) {
        const TChampCle &c = FChampsCle[i];
        TCle v = 0;
        if (i < n) {
            switch (c.Largeur) {
            case 8: v = *(r + c.Offset); break;
            case 16: v = Lire<uint16_t>(r + c.Offset); break;
            case 32: v = Lire<uint32_t>(r + c.Offset); break;
            case 64: v = Lire<uint64_t>(r + c.Offset); break;
            case 128:
                // Byte by byte, the first highest: memcmp's order.
                for (int32_t o = 0; o < 16; ++o) v = (v << 8) | r[c.Offset + o];
                break;
            default: break;
            }
            const TCle tous = c.Largeur >= 128 ? ~TCle(0) : (TCle(1) << c.Largeur) - 1;
            // Signed values in order as unsigned ones; a descending field reversed.
            if (c.Signe) v ^= TCle(1) << (c.Largeur - 1);
            if (c.Inverse) v = ~v & tous;
        }
        // A 128-bit field is the key's only field with bits.
        k = c.Largeur >= 128 ? v : (k << c.Largeur) | v;
    }
    return k;
}

TComparaisonArticles TIndexComparaison_::ComparaisonDe(const TComparateurChamps &AComparateur) {
    // Built once at declaration: when every key field is a plain number, the probes read
    // the fields in place; otherwise each field goes through its comparer.
    std::vector<TCleEnPlace> cles;
    for (const TypeComparateur &c : AComparateur.Comparateurs()) {
        const TypeCleEnPlace genre =
            c.FComparateur ? GenreEnPlace(c.FComparateur) : TypeCleEnPlace::Sans;
        if (genre == TypeCleEnPlace::Aucun) {
            cles.clear();
            break;
        }
        cles.push_back(TCleEnPlace{c.FOffset, genre, c.FInverse});
    }
    if (!cles.empty()) return ComparaisonEnPlace(cles);
    return [AComparateur](const void *A, const void *B, int32_t ANombre) {
        return AComparateur.ComparerArticles(A, B, ANombre);
    };
}

TIndexComparaison_ *TIndexComparaison_::Enregistrer(TIndexComparaison_ *AIndex) {
    std::unique_ptr<TIndexComparaison_> index(AIndex);
    // Rows already present all go through the pending merge, unique ones too; unique
    // rows that share a key refuse the index before the table knows it.
    for (uint32_t n : index->FTable) {
        if (index->ModeDe(index->Record(n)) != TypeModeIndexation::modeNonIndexe)
            index->MettreEnAttente(n);
    }
    if (!index->FEnAttente.empty() && (index->FDecl.ModeParArticle || index->EstUnique()))
        index->VerifierOrdre();
    index->FTable.AjouterAccrochePossedee(std::unique_ptr<TAccrocheXi>(index.release()));
    return AIndex;
}

TIndexComparaison_ *TIndexComparaison_::Create(TCustomXi &ATable, const TAuxDeclIndex &ADecl,
                                               TComparaisonArticles AComparaison,
                                               TFiltreArticle AFiltre) {
    return Enregistrer(new TIndexComparaison_(ATable, ADecl, std::move(AComparaison),
                                              std::move(AFiltre), TComparateurChamps()));
}

TIndexComparaison_ *TIndexComparaison_::CreateDepuisComparateurChamps(
    TCustomXi &ATable, const TComparateurChamps &AComparateur, const TAuxDeclIndex &ADecl,
    TFiltreArticle AFiltre) {
    return Enregistrer(new TIndexComparaison_(ATable, ADecl, ComparaisonDe(AComparateur),
                                              std::move(AFiltre), AComparateur));
}

TypeModeIndexation TIndexComparaison_::ModeDe(const void *ARecord) const {
    if (FFiltre && !FFiltre(ARecord)) return TypeModeIndexation::modeNonIndexe;
    return FDecl.ModeParArticle ? FDecl.ModeParArticle(ARecord) : FDecl.Mode;
}

uint8_t &TIndexComparaison_::Etat(uint32_t ANumero) const {
    const uint32_t i = ANumero - FTable.Base() - 1;
    if (i >= FEtats.size()) FEtats.resize(size_t(i) + 1 + FEtats.size() / 2, eAbsent);
    return FEtats[i];
}

bool TIndexComparaison_::Avant(const void *A, uint32_t NA, const void *B, uint32_t NB) const {
    const int32_t c = FComparaison(A, B, 0);
    return c < 0 || (c == 0 && NA < NB);
}

void TIndexComparaison_::CompacterAttente() const {
    size_t garde = 0;
    for (uint32_t n : FEnAttente) {
        uint8_t &e = Etat(n);
        if (e != eEnAttente) continue;
        e = eVu;
        FEnAttente[garde++] = n;
    }
    FEnAttente.resize(garde);
    for (uint32_t n : FEnAttente) Etat(n) = eEnAttente;
}

namespace {
using TPaireCle = std::pair<TListeBlocs::TCle, uint32_t>;

// Into (key, number) order. Pairs whose numbers ascend (rows read, in creation order) need
// only a stable sort by key: one counting pass per byte in which the keys differ, most of
// a packed key's bytes being the same in every row.
void TrierPaires(std::vector<TPaireCle> &APaires, std::vector<TPaireCle> &ATampon) {
    const auto croissants = [&] {
        for (size_t i = 1; i < APaires.size(); ++i)
            if (APaires[i - 1].second >= APaires[i].second) return false;
        return true;
    };
    if (APaires.size() < 256 || !croissants()) {
        std::sort(APaires.begin(), APaires.end());
        return;
    }
    TListeBlocs::TCle differents = 0;
    for (const TPaireCle &p : APaires) differents |= p.first ^ APaires[0].first;
    ATampon.resize(APaires.size());
    for (int32_t octet = 0; octet < 16; ++octet) {
        const int32_t decalage = 8 * octet;
        if (((differents >> decalage) & 0xFF) == 0) continue;
        size_t debuts[256] = {};
        for (const TPaireCle &p : APaires) ++debuts[size_t(p.first >> decalage) & 0xFF];
        size_t somme = 0;
        for (size_t &d : debuts) somme += std::exchange(d, somme);
        for (const TPaireCle &p : APaires)
            ATampon[debuts[size_t(p.first >> decalage) & 0xFF]++] = p;
        APaires.swap(ATampon);
    }
}

// Every bit of the key reaches the low bits the table uses: a packed key's varying bits
// may all sit high (a GUID's first bytes, the first of two fields).
uint64_t Melanger(uint64_t A) {
    A ^= A >> 33;
    A *= 0xFF51AFD7ED558CCDull;
    A ^= A >> 33;
    A *= 0xC4CEB9FE1A85EC53ull;
    return A ^ (A >> 33);
}
size_t Hacher(TListeBlocs::TCle ACle) {
    return size_t(Melanger(uint64_t(ACle) ^ Melanger(uint64_t(ACle >> 64))));
}
} // namespace

TIndexComparaison_::TCle TIndexComparaison_::Empreinte(const void *ARecord) const {
    const uint8_t *r = static_cast<const uint8_t *>(ARecord);
    uint64_t a = 0x9E3779B97F4A7C15ull, b = 0xD1B54A32D192ED03ull;
    const auto ajouter = [&](uint64_t AValeur) {
        a = Melanger(a ^ AValeur);
        b = Melanger(b + AValeur);
    };
    for (const TChampCle &c : FChampsEmpreinte) {
        switch (c.Largeur) {
        case 8: ajouter(r[c.Offset]); break;
        case 16: ajouter(Lire<uint16_t>(r + c.Offset)); break;
        case 32: ajouter(Lire<uint32_t>(r + c.Offset)); break;
        case 64: ajouter(Lire<uint64_t>(r + c.Offset)); break;
        case 128:
            ajouter(Lire<uint64_t>(r + c.Offset));
            ajouter(Lire<uint64_t>(r + c.Offset + 8));
            break;
        default: break;
        }
    }
    return (TCle(a) << 64) | b;
}

TIndexComparaison_::TCle TIndexComparaison_::CleHachee(const void *ARecord) const {
    return FChampsEmpreinte.empty() ? CleDe(ARecord) : Empreinte(ARecord);
}

bool TIndexComparaison_::EnAttenteSousCle(uint32_t ANumero, TCle ACle) const {
    const void *r = Record(ANumero);
    return r && Etat(ANumero) == eEnAttente && CleHachee(r) == ACle;
}

void TIndexComparaison_::HacherEnAttente(TCle ACle, uint32_t ANumero) {
    if ((FNombreHaches + 1) * 2 > FHachage.size()) {
        std::vector<TEmplacement> anciens(std::max<size_t>(64, 2 * FHachage.size()));
        anciens.swap(FHachage);
        // Each slot kept is placed again by its hash bits, nothing compared.
        const size_t masque = FHachage.size() - 1;
        for (const TEmplacement &e : anciens) {
            if (e.Numero == 0) continue;
            size_t i = e.Hache & masque;
            while (FHachage[i].Numero != 0) i = (i + 1) & masque;
            FHachage[i] = e;
        }
    }
    const size_t masque = FHachage.size() - 1;
    const uint32_t h = uint32_t(Hacher(ACle));
    const void *r = Record(ANumero);
    // One slot per key: a slot of the same key goes, and a slot whose row left the list.
    // A row pending under another key keeps its slot, whatever its hash bits.
    const auto remplacable = [&](const TEmplacement &AEmplacement) {
        if (AEmplacement.Hache != h) return false;
        const void *autre = Record(AEmplacement.Numero);
        if (!autre || !TenueParHachage(AEmplacement.Numero)) return true;
        if (CleHachee(autre) != ACle) return false;
        return FChampsEmpreinte.empty() || FComparaison(autre, r, 0) == 0;
    };
    size_t i = h & masque;
    while (FHachage[i].Numero != 0 && !remplacable(FHachage[i])) i = (i + 1) & masque;
    if (FHachage[i].Numero == 0) ++FNombreHaches;
    FHachage[i] = {h, ANumero};
}

uint32_t TIndexComparaison_::NumeroEnAttenteDeCle(TCle ACle, const void *ARecord) const {
    if (FNombreHaches == 0) return 0;
    const size_t masque = FHachage.size() - 1;
    const uint32_t h = uint32_t(Hacher(ACle));
    for (size_t i = h & masque; FHachage[i].Numero != 0; i = (i + 1) & masque) {
        if (FHachage[i].Hache != h) continue;
        const uint32_t n = FHachage[i].Numero;
        if (FChampsEmpreinte.empty()) {
            if (EnAttenteSousCle(n, ACle)) return n;
            continue;
        }
        // Equal rows have equal digests: the comparison alone tells a live slot of the key.
        const void *r = Record(n);
        if (r && TenueParHachage(n) &&
            (*FComparaison.target<TComparaisonCles>())(r, ARecord, 0) == 0)
            return n;
    }
    return 0;
}

void TIndexComparaison_::ViderHachage() const {
    // Cleared at the cost of what was hashed: a merge of a few rows clears a small table.
    if (FHachage.size() > 1024 || (FHachage.size() > 64 && FNombreHaches * 16 < FHachage.size()))
        std::vector<TEmplacement>().swap(FHachage);
    else if (FNombreHaches > 0)
        std::fill(FHachage.begin(), FHachage.end(), TEmplacement{0, 0});
    FNombreHaches = 0;
    FEnAttenteNonHaches = 0;
    FHachageComplet = false;
}

void TIndexComparaison_::CouvrirEntreesTriees() {
    for (size_t r = 0; r < FEntrees.Taille(); ++r) {
        const uint32_t n = FEntrees.A(r);
        HacherEnAttente(Empreinte(Record(n)), n);
    }
    FHachageComplet = true;
}

bool TIndexComparaison_::CleTenue(uint32_t ANumero, const void *ARecord) const {
    const TCle k = CleHachee(ARecord);
    if (const uint32_t n = NumeroEnAttenteDeCle(k, ARecord); n != 0 && n != ANumero) return true;
    // Only one held row has a key while it is not suspended: ANumero's own slot says that
    // no other has it.
    if (FHachageComplet || FEntrees.Taille() == 0) return false;
    if (FEntrees.AvecCles()) {
        if (FEntrees.DerniereCle() < k) return false;
        for (size_t r = FEntrees.PremierNonAvantCle([&](TCle c, uint32_t) { return c < k; });
             r < FEntrees.Taille() && FEntrees.CleA(r) == k; ++r)
            if (FEntrees.A(r) != ANumero) return true;
        return false;
    }
    // The sorted entries searched through their rows, the pending ones left unmerged.
    const TComparaisonCles &cles = *FComparaison.target<TComparaisonCles>();
    if (cles(Record(FEntrees.Dernier()), ARecord, 0) < 0) return false;
    for (size_t r =
             FEntrees.PremierNonAvant([&](uint32_t n) { return cles(Record(n), ARecord, 0) < 0; });
         r < FEntrees.Taille() && cles(Record(FEntrees.A(r)), ARecord, 0) == 0; ++r)
        if (FEntrees.A(r) != ANumero) return true;
    return false;
}

void TIndexComparaison_::FusionnerCles() const {
    // The keys read once per row; (key, number) is the index order.
    FAttenteCles.clear();
    FAttenteCles.reserve(FEnAttente.size());
    for (uint32_t n : FEnAttente) FAttenteCles.emplace_back(CleDe(Record(n)), n);
    TrierPaires(FAttenteCles, FTriCles);
    if (FTriCles.capacity() > 1024) std::vector<std::pair<TCle, uint32_t>>().swap(FTriCles);
    if (FAttenteCles.size() * 16 >= FEntrees.Taille()) {
        std::vector<uint32_t> numeros;
        std::vector<TCle> cles;
        FFusion.clear();
        FClesFusion.clear();
        FEntrees.Copier(FFusion, FClesFusion);
        numeros.reserve(FFusion.size() + FAttenteCles.size());
        cles.reserve(numeros.capacity());
        size_t i = 0;
        for (const auto &[k, n] : FAttenteCles) {
            for (; i < FFusion.size() &&
                   (FClesFusion[i] < k || (FClesFusion[i] == k && FFusion[i] < n));
                 ++i) {
                numeros.push_back(FFusion[i]);
                cles.push_back(FClesFusion[i]);
            }
            numeros.push_back(n);
            cles.push_back(k);
        }
        numeros.insert(numeros.end(), FFusion.begin() + std::ptrdiff_t(i), FFusion.end());
        cles.insert(cles.end(), FClesFusion.begin() + std::ptrdiff_t(i), FClesFusion.end());
        FEntrees.Remplir(numeros, cles);
        // A large merge (a table read) leaves no scratch of its size behind.
        std::vector<uint32_t>().swap(FFusion);
        std::vector<TCle>().swap(FClesFusion);
    } else {
        for (const std::pair<TCle, uint32_t> &p : FAttenteCles) {
            const TCle k = p.first;
            const uint32_t n = p.second;
            FEntrees.Inserer(FEntrees.PremierNonAvantCle(
                                 [&](TCle c, uint32_t m) { return c < k || (c == k && m < n); }),
                             n, k);
        }
    }
    if (FAttenteCles.capacity() > 1024)
        std::vector<std::pair<TCle, uint32_t>>().swap(FAttenteCles);
    else
        FAttenteCles.clear();
}

bool TIndexComparaison_::FusionnerParClesTri() const {
    // Without NaN the key order is the comparison's, ties broken by number as the entries'.
    if (FEnAttente.size() * 16 < FEntrees.Taille()) return false;
    FAttenteCles.clear();
    FAttenteCles.reserve(FEnAttente.size());
    TCle k = 0;
    for (uint32_t n : FEnAttente) {
        if (!CleTri(Record(n), k)) return false;
        FAttenteCles.emplace_back(k, n);
    }
    FFusion.clear();
    FEntrees.Copier(FFusion);
    FClesFusion.clear();
    FClesFusion.reserve(FFusion.size());
    for (uint32_t n : FFusion) {
        if (!CleTri(Record(n), k)) {
            FFusion.clear();
            FClesFusion.clear();
            return false;
        }
        FClesFusion.push_back(k);
    }
    TrierPaires(FAttenteCles, FTriCles);
    if (FTriCles.capacity() > 1024) std::vector<std::pair<TCle, uint32_t>>().swap(FTriCles);
    std::vector<uint32_t> numeros;
    numeros.reserve(FFusion.size() + FAttenteCles.size());
    size_t i = 0;
    for (const auto &[cle, n] : FAttenteCles) {
        for (; i < FFusion.size() &&
               (FClesFusion[i] < cle || (FClesFusion[i] == cle && FFusion[i] < n));
             ++i)
            numeros.push_back(FFusion[i]);
        numeros.push_back(n);
    }
    numeros.insert(numeros.end(), FFusion.begin() + std::ptrdiff_t(i), FFusion.end());
    FEntrees.Remplir(numeros);
    std::vector<uint32_t>().swap(FFusion);
    std::vector<TCle>().swap(FClesFusion);
    if (FAttenteCles.capacity() > 1024)
        std::vector<std::pair<TCle, uint32_t>>().swap(FAttenteCles);
    else
        FAttenteCles.clear();
    return true;
}

void TIndexComparaison_::FinirHachageComplet() const {
    // The rows' hashes go with the first merge: a table read once keeps no hash table per
    // wide key, and rows created later are checked as before.
    if (FHachageComplet) ViderHachage();
}

void TIndexComparaison_::Fusionner() const {
    Rattraper();
    if (FEnAttente.empty()) {
        FinirHachageComplet();
        return;
    }
    ++FVersion;
    CompacterAttente();
    if (FEntrees.AvecCles()) {
        FusionnerCles();
        for (uint32_t n : FEnAttente) Etat(n) = eTrie;
        FEnAttente.clear();
        FNombreEnAttente = 0;
        ViderHachage();
        return;
    }
    if (!FChampsTri.empty() && FusionnerParClesTri()) {
        for (uint32_t n : FEnAttente) Etat(n) = eTrie;
        FEnAttente.clear();
        FNombreEnAttente = 0;
        FEnAttenteNonHaches = 0;
        FinirHachageComplet();
        return;
    }
    // The comparisons in place (dates among the key fields) inline at each step of the sort,
    // not through the std::function.
    const auto fusionner = [this](const auto &AComparer) {
        const auto avantDe = [&](const void *A, uint32_t NA, const void *B, uint32_t NB) {
            const int32_t c = AComparer(A, B, 0);
            return c < 0 || (c == 0 && NA < NB);
        };
        const auto avant = [&](uint32_t a, uint32_t b) {
            return avantDe(Record(a), a, Record(b), b);
        };
        // A NaN date compares equal to everything, which is no strict weak order: a merge
        // sort stays within the list whatever the comparison answers.
        std::stable_sort(FEnAttente.begin(), FEnAttente.end(), avant);
        // Many rows at once (a new index, a rollback) are merged in one pass; a few go in
        // one by one.
        if (FEnAttente.size() * 16 >= FEntrees.Taille()) {
            FFusion.clear();
            FEntrees.Copier(FFusion);
            const size_t milieu = FFusion.size();
            FFusion.insert(FFusion.end(), FEnAttente.begin(), FEnAttente.end());
            std::inplace_merge(FFusion.begin(), FFusion.begin() + std::ptrdiff_t(milieu),
                               FFusion.end(), avant);
            FEntrees.Remplir(FFusion);
            FFusion.clear();
        } else {
            for (uint32_t n : FEnAttente) {
                const void *r = Record(n);
                FEntrees.Inserer(FEntrees.PremierNonAvant(
                                     [&](uint32_t m) { return avantDe(Record(m), m, r, n); }),
                                 n);
            }
        }
    };
    if (const TComparaisonCles *cles = FComparaison.target<TComparaisonCles>())
        fusionner(*cles);
    else if (const auto *jour = FComparaison.target<TComparaisonUnChamp<double>>())
        fusionner(*jour);
    else
        fusionner(FComparaison);
    for (uint32_t n : FEnAttente) Etat(n) = eTrie;
    FEnAttente.clear();
    FNombreEnAttente = 0;
    FEnAttenteNonHaches = 0;
    FinirHachageComplet();
}

int32_t TIndexComparaison_::RangDePremierNonInferieur(const void *ACle, int32_t ANombre,
                                                      bool *AEgal) const {
    Fusionner();
    // Integer keys: the search reads the keys kept beside the numbers, no row.
    if (FEntrees.AvecCles()) {
        const TCle m = Masque(ANombre), k = CleDe(ACle, ANombre);
        const size_t r = FEntrees.PremierNonAvantCle([&](TCle c, uint32_t) { return (c & m) < k; });
        if (AEgal) *AEgal = r < FEntrees.Taille() && (FEntrees.CleA(r) & m) == k;
        return int32_t(r) + 1;
    }
    const auto chercher = [&](const auto &AComparer) {
        const size_t r = FEntrees.PremierNonAvant(
            [&](uint32_t n) { return AComparer(Record(n), ACle, ANombre) < 0; });
        if (AEgal)
            *AEgal = r < FEntrees.Taille() && AComparer(Record(FEntrees.A(r)), ACle, ANombre) == 0;
        return int32_t(r) + 1;
    };
    // Keys in place that are not packed (a date among them) compared inline rather than
    // through the std::function at every probe.
    if (const TComparaisonCles *cles = FComparaison.target<TComparaisonCles>())
        return chercher(*cles);
    if (const auto *jour = FComparaison.target<TComparaisonUnChamp<double>>())
        return chercher(*jour);
    return chercher(FComparaison);
}

uint32_t TIndexComparaison_::NumeroDeCle(const void *ACle, int32_t ANombre) const {
    Rattraper();
    if (!FEntrees.AvecCles()) {
        bool egal = false;
        const int32_t r = RangDePremierNonInferieur(ACle, ANombre, &egal);
        return egal ? FEntrees.A(size_t(r - 1)) : 0;
    }
    // The answer depends only on the entries and their keys, which the version follows.
    const int32_t nombre = ANombre < 1 || size_t(ANombre) >= FChampsCle.size() ? 0 : ANombre;
    const TCle k = CleDe(ACle, nombre);
    if (FVersionCherchee == FVersion && FEnAttente.empty() && FNombreCherche == nombre &&
        FCleCherchee == k)
        return FNumeroTrouve;
    Fusionner();
    const TCle m = Masque(nombre);
    const size_t r = FEntrees.PremierNonAvantCle([&](TCle c, uint32_t) { return (c & m) < k; });
    FNumeroTrouve = r < FEntrees.Taille() && (FEntrees.CleA(r) & m) == k ? FEntrees.A(r) : 0;
    FCleCherchee = k;
    FNombreCherche = nombre;
    FVersionCherchee = FVersion;
    return FNumeroTrouve;
}

template <class F>
void TIndexComparaison_::PourEntreesDeCle(const void *ACle, int32_t ANombre, F AFaire) const {
    size_t i = size_t(RangDePremierNonInferieur(ACle, ANombre) - 1);
    if (FEntrees.AvecCles()) {
        const TCle m = Masque(ANombre), k = CleDe(ACle, ANombre);
        for (; i < FEntrees.Taille() && (FEntrees.CleA(i) & m) == k; ++i)
            if (!AFaire(FEntrees.A(i))) return;
        return;
    }
    for (; i < FEntrees.Taille() && FComparaison(Record(FEntrees.A(i)), ACle, ANombre) == 0; ++i)
        if (!AFaire(FEntrees.A(i))) return;
}

TCardinalDynArray TIndexComparaison_::NumerosDeCle(const void *ACle, int32_t ANombre) const {
    TCardinalDynArray res;
    PourEntreesDeCle(ACle, ANombre, [&](uint32_t n) {
        res.append(n);
        return true;
    });
    return res;
}

QList<TArticleXi_ *> TIndexComparaison_::ArticlesDeCle(const void *ACle, int32_t ANombre) const {
    QList<TArticleXi_ *> res;
    for (uint32_t n : NumerosDeCle(ACle, ANombre)) res.append(FTable.GetArticle(n));
    return res;
}

int32_t TIndexComparaison_::NombreDeCle(const void *ACle, int32_t ANombre) const {
    int32_t nombre = 0;
    PourEntreesDeCle(ACle, ANombre, [&](uint32_t) { return ++nombre, true; });
    return nombre;
}

uint32_t TIndexComparaison_::NumeroDeRang(int32_t ARang) const {
    Fusionner();
    return ARang >= 1 && size_t(ARang) <= FEntrees.Taille() ? FEntrees.A(size_t(ARang - 1)) : 0;
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) const {
    Rattraper();
    if (!Record(ANumero) || Etat(ANumero) == eAbsent) return 0;
    Fusionner();
    const size_t r = FEntrees.RangDe(ANumero);
    return r == TListeBlocs::npos ? 0 : int32_t(r) + 1;
}

int32_t TIndexComparaison_::Nombre() const {
    Rattraper();
    return int32_t(FEntrees.Taille() + FNombreEnAttente);
}

TCardinalDynArray TIndexComparaison_::Numeros() const {
    Fusionner();
    TCardinalDynArray res;
    res.reserve(qsizetype(FEntrees.Taille()));
    for (size_t i = 0; i < FEntrees.Taille(); ++i) res.append(FEntrees.A(i));
    return res;
}

bool TIndexComparaison_::Collision(uint32_t ANumero, const void *ARecord) const {
    if (RangeEnAttente() && FEnAttenteNonHaches == 0) return CleTenue(ANumero, ARecord);
    Fusionner();
    if (FEntrees.Taille() == 0) return false;
    // Rows read in key order come after the last entry: one comparison.
    if (FEntrees.AvecCles() ? FEntrees.DerniereCle() < CleDe(ARecord)
                            : FComparaison(Record(FEntrees.Dernier()), ARecord, 0) < 0)
        return false;
    bool collision = false;
    PourEntreesDeCle(ARecord, 0, [&](uint32_t n) {
        collision = n != ANumero && ModeDe(Record(n)) == TypeModeIndexation::modeUnique;
        return !collision;
    });
    return collision;
}

void TIndexComparaison_::MettreEnAttente(uint32_t ANumero, bool AHachee) {
    uint8_t &e = Etat(ANumero);
    if (e == eEnAttente) {
        // Its key now may not be the one it was queued with.
        if (!AHachee) ++FEnAttenteNonHaches;
        return;
    }
    ++FVersion;
    // A number is held once: a sorted entry it still has goes first.
    if (e == eTrie) FEntrees.Retirer(ANumero);
    e = eEnAttente;
    FEnAttente.push_back(ANumero);
    ++FNombreEnAttente;
    if (!AHachee) {
        ++FEnAttenteNonHaches;
        FHachageComplet = false;
    }
    // Numbers that left the list unmerged are dropped before they outnumber the others.
    if (FEnAttente.size() > 2 * FNombreEnAttente + 64) CompacterAttente();
}

void TIndexComparaison_::Inserer(uint32_t ANumero, const void *ARecord) {
    const TypeModeIndexation m = ModeDe(ARecord);
    if (m == TypeModeIndexation::modeNonIndexe) return;
    if (m == TypeModeIndexation::modeNonUnique) {
        MettreEnAttente(ANumero);
        return;
    }
    if (RangeEnAttente()) {
        Retirer(ANumero);
        ++FVersion;
        const TCle k = CleHachee(ARecord);
        // After the last entry: appended, the pending rows merged later wherever they go.
        const bool apres =
            FEntrees.Taille() == 0 ||
            (FEntrees.AvecCles()
                 ? FEntrees.DerniereCle() < k ||
                       (FEntrees.DerniereCle() == k && FEntrees.Dernier() < ANumero)
                 : Avant(Record(FEntrees.Dernier()), FEntrees.Dernier(), ARecord, ANumero));
        if (apres) {
            FEntrees.Inserer(FEntrees.Taille(), ANumero, FEntrees.AvecCles() ? k : 0);
            Etat(ANumero) = eTrie;
            if (FHachageComplet) HacherEnAttente(k, ANumero);
        } else {
            // The sorted entries are hashed once they are not many more than the pending
            // rows: that costs each pending row a few hashes at most, and a lone late row
            // among many sorted ones nothing.
            if (!FHachageComplet && !FChampsEmpreinte.empty() && FEnAttenteNonHaches == 0 &&
                FSuspensions == 0 && FEntrees.Taille() <= 4 * FNombreEnAttente + 64)
                CouvrirEntreesTriees();
            MettreEnAttente(ANumero, true);
            HacherEnAttente(k, ANumero);
        }
        return;
    }
    Fusionner();
    Retirer(ANumero);
    ++FVersion;
    if (FEntrees.AvecCles()) {
        const TCle k = CleDe(ARecord);
        const auto avant = [&](TCle c, uint32_t n) { return c < k || (c == k && n < ANumero); };
        // Rows read in key order go at the end: one comparison.
        const size_t r = FEntrees.Taille() == 0 || avant(FEntrees.DerniereCle(), FEntrees.Dernier())
                             ? FEntrees.Taille()
                             : FEntrees.PremierNonAvantCle(avant);
        FEntrees.Inserer(r, ANumero, k);
    } else {
        const size_t r = FEntrees.Taille() == 0 || Avant(Record(FEntrees.Dernier()),
                                                         FEntrees.Dernier(), ARecord, ANumero)
                             ? FEntrees.Taille()
                             : FEntrees.PremierNonAvant([&](uint32_t n) {
                                   return Avant(Record(n), n, ARecord, ANumero);
                               });
        FEntrees.Inserer(r, ANumero);
    }
    Etat(ANumero) = eTrie;
}

void TIndexComparaison_::Retirer(uint32_t ANumero) {
    uint8_t &e = Etat(ANumero);
    if (e != eAbsent) ++FVersion;
    // A pending number stays in the list, marked gone: the merge skips it.
    if (e == eEnAttente)
        --FNombreEnAttente;
    else if (e == eTrie)
        FEntrees.Retirer(ANumero);
    e = eAbsent;
}

bool TIndexComparaison_::AccepterCreation(uint32_t ANumero, const void *ARecord) {
    return !RefuseDoublon(ANumero, ARecord);
}

void TIndexComparaison_::Creation(uint32_t ANumero, const void *ARecord) {
    Inserer(ANumero, ARecord);
}

bool TIndexComparaison_::AccepterModification(uint32_t ANumero, const void *AAncien,
                                              const void *ANouveau) {
    // Edited in place: the entry is out of order already, so it leaves the index before
    // any search, and comes back under the new content whatever the answer: the row keeps
    // that content even when this index or a later hook refuses the write.
    if (AAncien != ANouveau) return !RefuseDoublon(ANumero, ANouveau);
    Retirer(ANumero);
    const bool accepte = !RefuseDoublon(ANumero, ANouveau);
    Inserer(ANumero, ANouveau);
    return accepte;
}

void TIndexComparaison_::AvantModification(uint32_t ANumero, const void *AAncien,
                                           const void *ANouveau) {
    FNumeroEnPlace = GardeSaPlace(AAncien, ANouveau) ? ANumero : 0;
    if (!FNumeroEnPlace) Retirer(ANumero);
}

void TIndexComparaison_::ApresModification(uint32_t ANumero, const void *ARecord) {
    if (FNumeroEnPlace == ANumero) {
        FNumeroEnPlace = 0;
        return;
    }
    Inserer(ANumero, ARecord);
}

void TIndexComparaison_::Suppression(uint32_t ANumero, const void *) { Retirer(ANumero); }

void TIndexComparaison_::Vidage() {
    ++FVersion;
    FEntrees.Vider();
    FEnAttente.clear();
    FNombreEnAttente = 0;
    FEtats.clear();
    ViderHachage();
}

bool TIndexComparaison_::RefuseDoublon(uint32_t ANumero, const void *ARecord) const {
    return FSuspensions == 0 && ModeDe(ARecord) == TypeModeIndexation::modeUnique &&
           Collision(ANumero, ARecord);
}

bool TIndexComparaison_::Contient(uint32_t ANumero) const {
    Rattraper();
    return FTable.Existe(ANumero) && Etat(ANumero) != eAbsent;
}

namespace {
// Comparisons of numbers for the merge sort, which wants -1, 0 or 1.
int32_t Signe(uint32_t A, uint32_t B) { return A < B ? -1 : A > B ? 1 : 0; }
} // namespace

void TIndexComparaison_::TrierNumeros(TCardinalDynArray &ANumeros,
                                      std::span<const uint32_t> ASource,
                                      bool ASupprimerDoublons) const {
    TCardinalDynArray r;
    r.reserve(qsizetype(ASource.size()));
    for (uint32_t n : ASource)
        if (Contient(n)) r.append(n);
    LibererSiVide(r);
    TMergeSort<uint32_t>::SortRange(std::span<uint32_t>(r.data(), size_t(r.size())), 0,
                                    int32_t(r.size()), [this](uint32_t a, uint32_t b) {
                                        const int32_t c = FComparaison(Record(a), Record(b), 0);
                                        return c != 0 ? c : Signe(a, b);
                                    });
    // Equal numbers are neighbours: the order breaks ties by number.
    if (ASupprimerDoublons) r.erase(std::unique(r.begin(), r.end()), r.end());
    ANumeros = std::move(r);
}

void TIndexComparaison_::SuspendreCleUnique() {
    // Suspended, a key may be held twice, which one slot per key cannot tell.
    FHachageComplet = false;
    ++FSuspensions;
}

void TIndexComparaison_::RetablirCleUnique(const TTraitementDoublons &ATraitement) {
    if (FSuspensions == 0) return;
    if (--FSuspensions > 0) return;
    TGroupesDoublons groupes = Doublons();
    if (groupes.isEmpty()) return;
    if (ATraitement) {
        ATraitement(groupes);
        groupes = Doublons();
        if (groupes.isEmpty()) return;
    }
    throw EExceptionDetectionDoublon(groupes);
}

TGroupesDoublons TIndexComparaison_::Doublons() const {
    Fusionner();
    TGroupesDoublons groupes;
    for (size_t debut = 0; debut < FEntrees.Taille();) {
        const void *cle = Record(FEntrees.A(debut));
        size_t fin = debut + 1;
        while (fin < FEntrees.Taille() && FComparaison(cle, Record(FEntrees.A(fin)), 0) == 0) ++fin;
        if (fin - debut > 1) {
            TCardinalDynArray groupe;
            for (size_t i = debut; i < fin; ++i)
                if (ModeDe(Record(FEntrees.A(i))) == TypeModeIndexation::modeUnique)
                    groupe.append(FEntrees.A(i));
            if (groupe.size() > 1) groupes.append(groupe);
        }
        debut = fin;
    }
    return groupes;
}

void TIndexComparaison_::VerifierOrdre() const {
    const TGroupesDoublons groupes = Doublons();
    if (!groupes.isEmpty()) throw EExceptionDetectionDoublon(groupes);
}

TCardinalDynArray TrierNumerosSelon(const TCustomXi &ATable, std::span<const uint32_t> ANumeros,
                                    const TComparaisonEnregistrements &AComparaison,
                                    const TFiltreArticle &AFiltre, bool ASansDoublons) {
    TCardinalDynArray r;
    r.reserve(qsizetype(ANumeros.size()));
    std::vector<bool> vus(ASansDoublons ? ATable.NombreEmplacements() : 0);
    for (uint32_t n : ANumeros) {
        const void *c = ATable.Contenu(n);
        if (!c || (AFiltre && !AFiltre(c))) continue;
        if (ASansDoublons) {
            const uint32_t i = n - ATable.Base() - 1;
            if (vus[i]) continue;
            vus[i] = true;
        }
        r.append(n);
    }
    LibererSiVide(r);
    TMergeSort<uint32_t>::SortRange(
        std::span<uint32_t>(r.data(), size_t(r.size())), 0, int32_t(r.size()),
        [&](uint32_t a, uint32_t b) { return AComparaison(ATable.Contenu(a), ATable.Contenu(b)); });
    return r;
}

bool TIndexComparaison_::GardeSaPlace(const void *AAncien, const void *ANouveau) const {
    return AAncien != ANouveau && ModeDe(AAncien) == ModeDe(ANouveau) &&
           FComparaison(AAncien, ANouveau, 0) == 0;
}

void TIndexComparaison_::CreationsDifferees(std::span<const uint32_t> ANumeros) {
    if (ANumeros.empty()) return;
    // A whole table's rows at once: the states sized once, the mode asked only of an index
    // that has one per row or a filter, and the list compacted once, after the loop.
    // What each row gets is MettreEnAttente's.
    const uint32_t base = FTable.Base();
    const size_t emplacements = FTable.NombreEmplacements();
    if (FEtats.size() < emplacements) FEtats.resize(emplacements + emplacements / 2, eAbsent);
    const bool modeFixe = !FFiltre && !FDecl.ModeParArticle;
    if (modeFixe && FDecl.Mode == TypeModeIndexation::modeNonIndexe) return;
    FEnAttente.reserve(FEnAttente.size() + ANumeros.size());
    size_t ajoutes = 0;
    for (const uint32_t n : ANumeros) {
        const uint32_t i = n - base - 1;
        // Gone since, or already here through a later write of the row.
        if (i >= emplacements || FEtats[i] != eAbsent) continue;
        // With one mode for every row, only the table's slot array is read, not the row.
        if (modeFixe ? !FTable.Existe(n)
                     : !Record(n) || ModeDe(Record(n)) == TypeModeIndexation::modeNonIndexe)
            continue;
        FEtats[i] = eEnAttente;
        FEnAttente.push_back(n);
        ++ajoutes;
    }
    if (ajoutes == 0) return;
    ++FVersion;
    FNombreEnAttente += ajoutes;
    FEnAttenteNonHaches += ajoutes;
    if (FEnAttente.size() > 2 * FNombreEnAttente + 64) CompacterAttente();
}

void TIndexComparaison_::ApresRestauration(uint32_t ANumero, const void *ARecord, bool ANouvelle) {
    // A record written back with the key and mode it held kept its entry
    // (AvantModification). A row brought back into its slot had none.
    const bool enPlace = !ANouvelle && FNumeroEnPlace == ANumero;
    FNumeroEnPlace = 0;
    if (enPlace) return;
    if (ModeDe(ARecord) == TypeModeIndexation::modeNonIndexe) return;
    MettreEnAttente(ANumero);
}
