/*
 * Keeps named, typed values in an ordered list, where a value may itself hold a nested bag. Values
 * are built by the Create functions, which set the kind together with the one field that kind
 * uses, and are read by accessors that check the kind through Exiger before touching that field.
 * The bag finds names by linear search and hands out pointers and references into its list, so
 * these last only until the bag changes. Byte sets and integer arrays are stored as ordinary
 * values through the same calls.
 */
#include "core/proprietes/Proprietes.h"

#include "core/serialisation/ObjetSerialisable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <cstring>

TAV_RESSOURCE(Proprietes, RS_IndiceHorsLimites, "Indice de liste hors limites (%d)")
TAV_RESSOURCE(Proprietes, RS_ProprieteNonTrouvee, "Propriété non trouvée : %s")

TValeurProp::TValeurProp() = default;
// Defined here, where TProprietes is complete: the header only forward-declares it before this
// class, and a unique_ptr cannot destroy an incomplete type.
TValeurProp::~TValeurProp() = default;
// The source keeps its kind but loses its nested bag, so a moved-from tvProprietes value may be
// assigned or destroyed, but not read through Proprietes().
TValeurProp::TValeurProp(TValeurProp &&) noexcept = default;
TValeurProp &TValeurProp::operator=(TValeurProp &&) noexcept = default;

// unique_ptr cannot be copied, so the nested bag is cloned into a new object owned by this value.
// Its list is a QList, whose elements Qt really duplicates only when one of the two sides is
// modified.
TValeurProp::TValeurProp(const TValeurProp &AAutre)
    : FType(AAutre.FType), FEntier(AAutre.FEntier), FFlottant(AAutre.FFlottant),
      FChaine(AAutre.FChaine), FBlob(AAutre.FBlob), FEnsemble(AAutre.FEnsemble),
      FProprietes(AAutre.FProprietes ? std::make_unique<TProprietes>(*AAutre.FProprietes)
                                     : nullptr) {}

TValeurProp &TValeurProp::operator=(const TValeurProp &AAutre) {
    // The copy is complete before anything here is replaced. A value can therefore be assigned
    // from an entry of its own nested bag, which the move then destroys.
    if (this != &AAutre) *this = TValeurProp(AAutre);
    return *this;
}

// Shared by the integer kinds and Boolean. The 64-bit field holds both 32-bit ranges unchanged:
// Cardinal 4294967295 stays positive and Integer -1 stays -1.
TValeurProp TValeurProp::Entiere(TypeValeurProp AType, int64_t AValeur) {
    TValeurProp v;
    v.FType = AType;
    v.FEntier = AValeur;
    return v;
}

TValeurProp TValeurProp::Flottante(TypeValeurProp AType, double AValeur) {
    TValeurProp v;
    v.FType = AType;
    v.FFlottant = AValeur;
    return v;
}

TValeurProp TValeurProp::Create(int32_t AValeur) {
    return Entiere(TypeValeurProp::tvInteger, AValeur);
}
TValeurProp TValeurProp::Create(uint32_t AValeur) {
    return Entiere(TypeValeurProp::tvCardinal, AValeur);
}
TValeurProp TValeurProp::Create(int64_t AValeur) {
    return Entiere(TypeValeurProp::tvInt64, AValeur);
}
TValeurProp TValeurProp::CreateBooleen(bool AValeur) {
    return Entiere(TypeValeurProp::tvBoolean, AValeur);
}
TValeurProp TValeurProp::Create(double AValeur) {
    return Flottante(TypeValeurProp::tvDouble, AValeur);
}
TValeurProp TValeurProp::CreateDateTime(TDateTime AValeur) {
    return Flottante(TypeValeurProp::tvDateTime, AValeur);
}

// The kind is left alone because a default-constructed value is already a tvString.
TValeurProp TValeurProp::Create(const QString &AValeur) {
    TValeurProp v;
    v.FChaine = AValeur;
    return v;
}

TValeurProp TValeurProp::Create(TProprietes AValeur) {
    TValeurProp v;
    v.FType = TypeValeurProp::tvProprietes;
    v.FProprietes = std::make_unique<TProprietes>(std::move(AValeur));
    return v;
}

TValeurProp TValeurProp::CreateSet(const TEnsembleOctets &AValeur) {
    TValeurProp v;
    v.FType = TypeValeurProp::tvSet;
    v.FEnsemble = AValeur;
    return v;
}

TValeurProp TValeurProp::CreateBlob(const void *AAdresse, int32_t ANombre) {
    TValeurProp v = CreateBlobVide();
    // QByteArray copies the bytes, so the caller keeps its buffer. It would take a negative size
    // as "up to the terminating zero", hence the test; with ANombre at 0 or below, AAdresse is not
    // read.
    if (ANombre > 0) v.FBlob = QByteArray(static_cast<const char *>(AAdresse), ANombre);
    return v;
}

TValeurProp TValeurProp::CreateBlobVide() {
    TValeurProp v;
    v.FType = TypeValeurProp::tvBlob;
    return v;
}

// The kind must match exactly, with no widening: a value made from an int32_t raises when read
// through Int64() or Cardinal().
void TValeurProp::Exiger(TypeValeurProp AType) const {
    if (FType != AType) LeverTranstypageIncorrect();
}

int32_t TValeurProp::Entier() const {
    Exiger(TypeValeurProp::tvInteger);
    // Nothing is lost here, since tvInteger values are built from an int32_t only.
    return int32_t(FEntier);
}

uint32_t TValeurProp::Cardinal() const {
    Exiger(TypeValeurProp::tvCardinal);
    return uint32_t(FEntier);
}

int64_t TValeurProp::Int64() const {
    Exiger(TypeValeurProp::tvInt64);
    return FEntier;
}

double TValeurProp::Flottant() const {
    Exiger(TypeValeurProp::tvDouble);
    return FFlottant;
}

const QString &TValeurProp::Chaine() const {
    Exiger(TypeValeurProp::tvString);
    return FChaine;
}

bool TValeurProp::Booleen() const {
    Exiger(TypeValeurProp::tvBoolean);
    return FEntier != 0;
}

const TProprietes &TValeurProp::Proprietes() const {
    Exiger(TypeValeurProp::tvProprietes);
    // Relies on Create(TProprietes) being the one place that sets this kind, and on its filling
    // the pointer at the same time.
    return *FProprietes;
}

const TEnsembleOctets &TValeurProp::Ensemble() const {
    Exiger(TypeValeurProp::tvSet);
    return FEnsemble;
}

const QByteArray &TValeurProp::Blob() const {
    Exiger(TypeValeurProp::tvBlob);
    return FBlob;
}

TDateTime TValeurProp::DateHeure() const {
    Exiger(TypeValeurProp::tvDateTime);
    return FFlottant;
}

bool TValeurProp::operator==(const TValeurProp &AAutre) const {
    // Integer 1 and Int64 1 are different values. Past this test, only the field used by the
    // common kind is compared.
    if (FType != AAutre.FType) return false;
    switch (FType) {
    // Comparing bits also makes 0.0 and -0.0 different.
    case TypeValeurProp::tvDouble:
    case TypeValeurProp::tvDateTime:
        // Bit for bit, so that a NaN equals itself.
        return std::memcmp(&FFlottant, &AAutre.FFlottant, sizeof FFlottant) == 0;
    case TypeValeurProp::tvString: return FChaine == AAutre.FChaine;
    // Recurses through the nested lists, which compare by position: the same entries in another
    // order are not equal.
    case TypeValeurProp::tvProprietes: return *FProprietes == *AAutre.FProprietes;
    case TypeValeurProp::tvSet: return FEnsemble == AAutre.FEnsemble;
    case TypeValeurProp::tvBlob: return FBlob == AAutre.FBlob;
    // Integer, Cardinal, Int64 and Boolean all live in FEntier.
    default: return FEntier == AAutre.FEntier;
    }
}

TProprietes::TProprietes() = default;
TProprietes::~TProprietes() = default;
TProprietes::TProprietes(const TProprietes &) = default;
TProprietes::TProprietes(TProprietes &&) noexcept = default;
TProprietes &TProprietes::operator=(const TProprietes &) = default;
TProprietes &TProprietes::operator=(TProprietes &&) noexcept = default;

const TValeurProp &TProprietes::GetPropNumero(int32_t ANumero, QString &ANom) const {
    // ANom is assigned only after this test, so a bad index leaves it as it was.
    if (ANumero < 0 || ANumero >= FProprietes.size())
        throw EListError(
            Format(ChargerChaineRessourceTraduite(Proprietes_RS_IndiceHorsLimites), ANumero));
    const auto &[nom, valeur] = FProprietes[ANumero];
    ANom = nom;
    return valeur;
}

void TProprietes::SetValeur(const QString &ANom, TValeurProp AValeur) {
    const auto p = std::find_if(FProprietes.begin(), FProprietes.end(),
                                [&](const auto &APropriete) { return APropriete.first == ANom; });
    // A replaced value keeps its place: storing "b" again in a bag of a, b, c leaves it at index
    // 1. This also keeps names unique.
    if (p != FProprietes.end())
        p->second = std::move(AValeur);
    else
        FProprietes.emplace_back(ANom, std::move(AValeur));
}

const TValeurProp *TProprietes::Chercher(const QString &ANom) const {
    const auto p = std::find_if(FProprietes.cbegin(), FProprietes.cend(),
                                [&](const auto &APropriete) { return APropriete.first == ANom; });
    return p != FProprietes.cend() ? &p->second : nullptr;
}

TProprietes &TProprietes::SousProprietes(const QString &ANom) {
    // The non-const begin() detaches the list from any copy that shares it, so changes made
    // through the returned reference stay in this bag.
    auto p = std::find_if(FProprietes.begin(), FProprietes.end(),
                          [&](const auto &APropriete) { return APropriete.first == ANom; });
    if (p == FProprietes.end()) {
        FProprietes.emplace_back(ANom, TValeurProp::Create(TProprietes()));
        // Adding an entry may move the list in memory, so the iterator is taken again.
        p = FProprietes.end() - 1;
    }
    p->second.Exiger(TypeValeurProp::tvProprietes);
    return *p->second.FProprietes;
}

const TValeurProp &TProprietes::GetAvecException(const QString &ANom) const {
    // Goes through Chercher so that an absent name can be told from a value that is zero or empty.
    const TValeurProp *v = Chercher(ANom);
    if (!v)
        throw EExceptionProprieteInexistante(
            Format(ChargerChaineRessourceTraduite(Proprietes_RS_ProprieteNonTrouvee), ANom));
    return *v;
}

bool TProprietes::Supprimer(const QString &ANom) {
    // Searching with const iterators does not detach a shared list, so a missing name costs no
    // copy.
    const auto p = std::find_if(FProprietes.cbegin(), FProprietes.cend(),
                                [&](const auto &APropriete) { return APropriete.first == ANom; });
    if (p == FProprietes.cend()) return false;
    FProprietes.erase(p);
    return true;
}

int32_t TProprietes::Get(const QString &ANom, int32_t ADefaut) const {
    const TValeurProp *v = Chercher(ANom);
    // The default replaces an absent name only; a value of another kind still raises.
    return v ? v->Entier() : ADefaut;
}

bool TProprietes::GetBooleen(const QString &ANom, bool ADefaut) const {
    const TValeurProp *v = Chercher(ANom);
    return v ? v->Booleen() : ADefaut;
}

bool TProprietes::GetSet(const QString &ANom, void *ASet, int32_t ATaille) const {
    const TValeurProp *v = Chercher(ANom);
    if (!v) return false;
    // The kind is checked before ASet is written, so a failed cast leaves the caller's buffer
    // untouched.
    const TEnsembleOctets &e = v->Ensemble();
    // A set holds 32 bytes: an ATaille of 40 copies 32 and a negative one copies nothing.
    std::memcpy(ASet, e.Octets.data(), size_t(std::clamp<int32_t>(ATaille, 0, 32)));
    return true;
}

void TProprietes::AffecterSet(const QString &ANom, const void *ASet, int32_t ATaille) {
    TEnsembleOctets e;
    std::memcpy(e.Octets.data(), ASet, size_t(std::clamp<int32_t>(ATaille, 0, 32)));
    SetValeur(ANom, TValeurProp::CreateSet(e));
}

QList<int32_t> TProprietes::GetIntegers(const QString &ANom,
                                        std::span<const int32_t> ADefaut) const {
    const TValeurProp *v = Chercher(ANom);
    // An array stored empty is present and gives an empty list, not ADefaut.
    if (!v) return QList<int32_t>(ADefaut.begin(), ADefaut.end());
    // Entry names are ignored. An entry whose kind does not use FEntier contributes 0.
    QList<int32_t> r;
    // Entries are read in the bag's order, whatever their kind, as they were written.
    for (const auto &[nom, valeur] : v->Proprietes().FProprietes) r.append(int32_t(valeur.FEntier));
    return r;
}

void TProprietes::AffecterIntegers(const QString &ANom, std::span<const int32_t> AValeurs) {
    TProprietes tableau;
    tableau.FProprietes.reserve(qsizetype(AValeurs.size()));
    // Entries are added directly, since names built from the index cannot collide and SetValeur
    // would search the whole list each time. {7, -2} gives "_00000" = 7 and "_00001" = -2; five
    // digits is a minimum, so index 100000 gives "_100000".
    for (size_t i = 0; i < AValeurs.size(); ++i)
        tableau.FProprietes.emplace_back(QStringLiteral("_%1").arg(i, 5, 10, QLatin1Char('0')),
                                         TValeurProp::Create(AValeurs[i]));
    SetValeur(ANom, TValeurProp::Create(std::move(tableau)));
}
