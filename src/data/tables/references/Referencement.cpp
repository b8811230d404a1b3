/*
 * Lets a table declare that some of its integer fields point to rows of other tables, checks those
 * references for creations, modifications and deletions, and tells which rows refer to which.
 * TReferencementsXi owns the references its table declares (FDeclares) and keeps plain pointers to
 * those that target it (FEntrants); Declarer fills both sides and the destructor undoes both.
 * Creation and modification checks go forward, from a record to its target, through EstValide.
 * Deletion checks and counts go backward, through PourChaqueReferencant, which searches the index
 * that Declarer attached to the reference.
 */
#include "data/tables/references/Referencement.h"

#include "core/socle/ChaineRessource.h"
#include "core/types/ComparateurChamps.h"
#include "core/types/InfoChamp.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "data/tables/references/XiClientServeur.h"

#include <algorithm>
#include <utility>

TAV_RESSOURCE(Referencement, RS_ChampInvalide, "Reference champ invalide : ")
TAV_RESSOURCE(Referencement, RS_NonDeclare, "Referencement non declare sur champ : ")
TAV_RESSOURCE(Referencement, RS_IndexPartiel, "Index incomplet refusé pour les références : ")

namespace {

[[noreturn]] void LeverChampInvalide(const QString &AChamp) {
    throw Exception(ChargerChaineRessourceTraduite(Referencement_RS_ChampInvalide) + AChamp);
}

// Raised when the field exists but carries no suitable reference; a wrong field name goes through
// LeverChampInvalide instead.
[[noreturn]] void LeverNonDeclare(const QString &AChamp) {
    throw Exception(ChargerChaineRessourceTraduite(Referencement_RS_NonDeclare) + AChamp);
}

// FOffset is counted in bytes from the start of the record, hence the cast before the addition.
void *AdresseModifiable(void *ARecord, const TInfoChamp &AChamp) {
    return static_cast<uint8_t *>(ARecord) + AChamp.FOffset;
}

void AjouterUneFois(QList<TXiClientServeur_ *> &AListe, TXiClientServeur_ *ATable) {
    // Null is dropped here, so callers can pass the slots of genres without a table and those
    // emptied by OublierCible.
    if (ATable && !AListe.contains(ATable)) AListe.append(ATable);
}

// Takes its own copy because it sorts in place. std::unique removes only neighbouring duplicates,
// so the sort must come first: 7, 3, 7 becomes 3, 7.
TCardinalDynArray TrieSansDoublons(std::vector<uint32_t> ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    TCardinalDynArray r;
    r.reserve(qsizetype(ANumeros.size()));
    for (uint32_t n : ANumeros) r.append(n);
    return r;
}

} // namespace

// --- TListeValInterdites ---

void TListeValInterdites::Ajouter(uint32_t AValeur, int32_t AGenre) {
    // A value already forbidden for all genres absorbs a later entry for one genre: after (5,
    // KTousGenres), adding (5, 2) stores nothing. In the opposite order both entries are kept.
    if (!Contient(AValeur, AGenre)) FValeurs.push_back({AValeur, AGenre});
}

bool TListeValInterdites::Contient(uint32_t AValeur, int32_t AGenre) const {
    // An entry stored with KTousGenres matches whatever genre is asked for; any other entry needs
    // the same genre.
    return std::any_of(FValeurs.begin(), FValeurs.end(), [&](const TValeur &v) {
        return v.Valeur == AValeur && (v.Genre == KTousGenres || v.Genre == AGenre);
    });
}

// --- TReferencement ---

TReferencement::TReferencement(TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                               const TInfoChamp *AChampGenre,
                               std::vector<TXiClientServeur_ *> ACibles, bool AParIdent,
                               bool ANullAutorise)
    : FCibles(std::move(ACibles)), FTable(ATable), FChamp(AChamp), FChampGenre(AChampGenre),
      FParIdent(AParIdent), FNullAutorise(ANullAutorise), FCle(ATable.AllouerEnregistrement()) {}

// The key record was allocated by the table, so the table must still be usable when its references
// are destroyed.
TReferencement::~TReferencement() { FTable.LibererEnregistrement(FCle); }

const QString &TReferencement::NomChamp() const { return FChamp->Nom; }

uint32_t TReferencement::Valeur(const void *ARecord) const {
    return uint32_t(FChamp->Info->LireOrdinal(FChamp->Adresse(ARecord)));
}

void TReferencement::SetValeur(void *ARecord, uint32_t AValeur) const {
    FChamp->Info->EcrireOrdinal(AdresseModifiable(ARecord, *FChamp), AValeur);
}

int32_t TReferencement::Genre(const void *ARecord) const {
    // Without a genre field the answer is KTousGenres, so only the values forbidden for all genres
    // can match in EstValide.
    if (!FChampGenre) return TListeValInterdites::KTousGenres;
    return int32_t(FChampGenre->Info->LireOrdinal(FChampGenre->Adresse(ARecord)));
}

// Gives each target once, without nulls, even when several genres share a table. Declarer relies
// on this to register the reference a single time with each target.
QList<TXiClientServeur_ *> TReferencement::Cibles() const {
    QList<TXiClientServeur_ *> r;
    for (TXiClientServeur_ *t : FCibles) AjouterUneFois(r, t);
    return r;
}

bool TReferencement::EstMarqueSansCible(uint32_t AValeur) const {
    return std::find(FMarquesSansCible.begin(), FMarquesSansCible.end(), AValeur) !=
           FMarquesSansCible.end();
}

bool TReferencement::EstValide(const void *ARecord) const {
    TXiClientServeur_ *cible = Cible(ARecord);
    // A genre without a table leaves nothing to look up, so the value is accepted whatever it is.
    // Whether the genre itself is allowed is a separate question, put to GenreRefuse.
    if (FChampGenre && !cible) return true;
    const uint32_t v = Valeur(ARecord);
    // Zero means no reference. It is settled before the target is looked at, and never reaches the
    // list of forbidden values.
    if (v == 0) return FNullAutorise || FTable.ToleranceReferenceZero();
    // Marks have to be recognised before the existence test, which would look for a row with that
    // number.
    if (EstMarqueSansCible(v)) return true;
    // Reached only by a reference without a genre field, whose target was null from the start or
    // has been forgotten: 0 may still pass above, but a value such as 7 fails.
    if (!cible) return false;
    // By ident the value is translated by the target, where 0 means unknown; otherwise the value
    // is itself the row number.
    if (FParIdent ? cible->NumeroDeIdent(v) == 0 : !cible->Existe(v)) return false;
    return !FInterdites.Contient(v, Genre(ARecord));
}

bool TReferencement::AChange(const void *A, const void *B) const {
    // The genre counts as well: the same number under another genre points into another table.
    return Valeur(A) != Valeur(B) || Genre(A) != Genre(B);
}

uint32_t TReferencement::NumeroReference(const void *ARecord) const {
    TXiClientServeur_ *cible = Cible(ARecord);
    const uint32_t v = Valeur(ARecord);
    // The answer 0 covers every case without a row: no target, an empty value, a mark, or a row
    // that is not found.
    if (!cible || v == 0 || EstMarqueSansCible(v)) return 0;
    if (FParIdent) return cible->NumeroDeIdent(v);
    return cible->Existe(v) ? v : 0;
}

QString TReferencement::ToString(const void *ARecord) const {
    QStringList drapeaux;
    if (FParIdent) drapeaux << QStringLiteral("par_ident");
    if (FNullAutorise) drapeaux << QStringLiteral("null_ok");
    QString s;
    if (!drapeaux.isEmpty())
        s = QLatin1Char('[') + drapeaux.join(QStringLiteral(", ")) + QStringLiteral("] ");
    // By genre the target depends on the record, so without a record the text ends in NIL. A full
    // text reads "[par_ident, null_ok] class : field -> target class".
    const TXiClientServeur_ *cible =
        FChampGenre ? (ARecord ? Cible(ARecord) : nullptr) : FCibles.front();
    return s + FTable.NomClasse() + QStringLiteral(" : ") + NomChamp() + QStringLiteral(" -> ") +
           (cible ? cible->NomClasse() : QStringLiteral("NIL"));
}

uint32_t TReferencement::ValeurVers(const TXiClientServeur_ &ACible, uint32_t ANumero) const {
    // The reverse of NumeroReference: what a referencing field must contain to point to row
    // ANumero.
    return FParIdent ? ACible.IdentDeNumero(ANumero) : ANumero;
}

// Fills the record shared by all searches of this reference, even though the method is const. Only
// the key fields are written, since the search compares no more than FNombreCle fields. Value 0
// gives no key, otherwise every row with an empty reference would seem to point to the target.
bool TReferencement::PreparerCle(int32_t AGenre, uint32_t AValeur) const {
    if (AValeur == 0) return false;
    FChamp->Info->EcrireOrdinal(AdresseModifiable(FCle, *FChamp), AValeur);
    if (FChampGenre)
        FChampGenre->Info->EcrireOrdinal(AdresseModifiable(FCle, *FChampGenre), AGenre);
    return true;
}

// Visits the rows that point to row ANumero of ACible, in index order within each genre. Returns
// false only when the visitor stopped the walk; finding no row still returns true.
bool TReferencement::PourChaqueReferencant(const TXiClientServeur_ &ACible, uint32_t ANumero,
                                           const std::function<bool(uint32_t)> &AVisite) const {
    const uint32_t v = ValeurVers(ACible, ANumero);
    // By genre, every genre whose table is ACible is a key of its own.
    for (size_t g = 0; g < FCibles.size(); ++g) {
        // The position in FCibles is the genre ordinal. If slots 1 and 4 both hold ACible, two
        // searches are made, with keys (1, v) and (4, v). A simple reference has the single slot 0
        // and writes no genre into the key.
        if (FCibles[g] != &ACible) continue;
        // The value is the same for every genre, so an empty one ends the whole walk rather than
        // this turn.
        if (!PreparerCle(FChampGenre ? int32_t(g) : TListeValInterdites::KTousGenres, v))
            return true;
        bool egal = false;
        int32_t rang = FIndex->RangDePremierNonInferieur(FCle, FNombreCle, &egal);
        // The rank found may belong to a greater key; egal tells whether a row really has this
        // one.
        if (!egal) continue;
        // The rows that follow are compared with the first one, not with the shared key
        // record, which a visitor's own lookups may overwrite.
        const void *premier = FTable.Contenu(FIndex->NumeroDeRang(rang));
        for (;; ++rang) {
            const uint32_t n = FIndex->NumeroDeRang(rang);
            // Equal keys are contiguous in the index, so the first different row ends this genre.
            // A number of 0 marks the end of the index.
            if (n == 0 || FIndex->Comparer(FTable.Contenu(n), premier, FNombreCle) != 0) break;
            if (!AVisite(n)) return false;
        }
    }
    return true;
}

uint32_t TReferencement::PremierReferencant(const TXiClientServeur_ &ACible,
                                            uint32_t ANumero) const {
    uint32_t premier = 0;
    // The visitor returns false at once, so a single row is read however many refer to the target;
    // 0 remains when there is none.
    PourChaqueReferencant(ACible, ANumero, [&premier](uint32_t n) {
        premier = n;
        return false;
    });
    return premier;
}

int32_t TReferencement::NombreReferencants(const TXiClientServeur_ &ACible,
                                           uint32_t ANumero) const {
    int32_t nombre = 0;
    PourChaqueReferencant(ACible, ANumero, [&nombre](uint32_t) {
        ++nombre;
        return true;
    });
    return nombre;
}

void TReferencement::OublierCible(const TXiClientServeur_ *ACible) {
    // The slot is set to null rather than erased, because by genre its position is the ordinal:
    // erasing slot 1 would shift genre 2 onto the table of genre 1's place.
    std::replace(FCibles.begin(), FCibles.end(), const_cast<TXiClientServeur_ *>(ACible),
                 static_cast<TXiClientServeur_ *>(nullptr));
}

// --- TReferencementSimple, TReferencementParGenre ---

TReferencementSimple::TReferencementSimple(TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                                           TXiClientServeur_ *ACible, bool ANullAutorise,
                                           bool AParIdent)
    : TReferencement(ATable, AChamp, nullptr, {ACible}, AParIdent, ANullAutorise) {}

std::unique_ptr<TReferencementSimple>
TReferencementSimple::CreateParIdent(TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                                     TXiClientServeur_ *ACible, bool ANullAutorise) {
    return std::make_unique<TReferencementSimple>(ATable, AChamp, ACible, ANullAutorise, true);
}

// The constructor always supplies one slot, so front() is valid even when the target is null.
TXiClientServeur_ *TReferencementSimple::Cible(const void *) const { return FCibles.front(); }

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                                               const TInfoChamp *AChampGenre,
                                               const TInfoType *AGenre,
                                               std::vector<TXiClientServeur_ *> ATablesParGenre,
                                               bool AParIdent, bool ANullAutorise)
    : TReferencement(ATable, AChamp, AChampGenre, std::move(ATablesParGenre), AParIdent,
                     ANullAutorise),
      FGenre(AGenre) {}

TXiClientServeur_ *TReferencementParGenre::Cible(const void *ARecord) const {
    const int32_t g = Genre(ARecord);
    // A negative genre or one beyond the array gives no table, and EstValide then accepts the
    // value. With three slots, genres 0 to 2 are looked up and 3 gives null.
    return g >= 0 && size_t(g) < FCibles.size() ? FCibles[size_t(g)] : nullptr;
}

bool TReferencementParGenre::GenreRefuse(const void *ARecord) const {
    // An empty list of admitted genres restricts nothing.
    return !FGenresAdmis.isEmpty() && !FGenresAdmis.contains(Genre(ARecord));
}

// --- TReferencementsXi: declarations ---

TReferencementsXi::TReferencementsXi(TXiClientServeur_ &ATable) : FTable(ATable) {}

// Cuts the links in both directions. The targets drop their pointers to the references about to be
// destroyed, and the references of other tables forget this one, so that their own destruction
// does not come back to it.
TReferencementsXi::~TReferencementsXi() {
    for (const auto &r : FDeclares)
        for (TXiClientServeur_ *cible : r->Cibles()) {
            // The table's own incoming list disappears with this object and needs no cleaning.
            if (cible == &FTable) continue;
            auto &entrants = cible->Referencements().FEntrants;
            entrants.erase(std::remove(entrants.begin(), entrants.end(), r.get()), entrants.end());
        }
    for (TReferencement *r : FEntrants)
        if (&r->Table() != &FTable) r->OublierCible(&FTable);
}

const TInfoChamp *TReferencementsXi::ChampReference(const QString &AChamp) const {
    const TInfoChamp *c = FTable.GetInfosChamps().GetInfoChamp(AChamp);
    // The Valeur methods read and write the field as an ordinal, and the kind is checked here,
    // before a reference is built on it.
    if (!c || c->Kind != TypeKind::tkInteger) LeverChampInvalide(AChamp);
    return c;
}

// Looks for an existing index whose first fields are those asked for, in any order, so that no
// second one is built. Order is indifferent because the search fixes all these fields at once,
// which leaves equal rows contiguous. For {genre, field}, an index on field, genre, date serves;
// one on genre, date, field does not.
TIndexComparaison_ *
TReferencementsXi::IndexServant(const QList<const TInfoChamp *> &AChamps) const {
    auto sert = [&AChamps](const TIndexComparaison_ *AIndex) {
        const QList<TypeComparateur> &entrees = AIndex->Comparateur().Comparateurs();
        if (entrees.size() < AChamps.size()) return false;
        QList<const TInfoChamp *> tete;
        for (qsizetype i = 0; i < AChamps.size(); ++i) tete.append(entrees[i].FField);
        // Both inclusions are needed for the two sets to be equal, since a field could be repeated
        // on one side.
        return std::all_of(AChamps.begin(), AChamps.end(),
                           [&tete](const TInfoChamp *c) { return tete.contains(c); }) &&
               std::all_of(tete.begin(), tete.end(),
                           [&AChamps](const TInfoChamp *c) { return AChamps.contains(c); });
    };
    // Proposed indexes are tried before those of earlier references. An index proposed after a
    // declaration is not used by that declaration.
    for (TIndexComparaison_ *ix : FIndexProposes)
        if (sert(ix)) return ix;
    for (const auto &r : FDeclares)
        if (sert(r->FIndex)) return r->FIndex;
    return nullptr;
}

void TReferencementsXi::ProposerIndex(TIndexComparaison_ &AIndex) {
    // An index of another table is ignored without an error.
    if (&AIndex.Table() != &FTable) return;
    // The rows it leaves out would escape EstReference and the deletion check.
    if (!AIndex.TientToutesLesLignes())
        throw Exception(ChargerChaineRessourceTraduite(Referencement_RS_IndexPartiel) +
                        FTable.NomClasse() + QLatin1Char(' ') + AIndex.Comparateur().ToString());
    if (std::find(FIndexProposes.begin(), FIndexProposes.end(), &AIndex) == FIndexProposes.end())
        FIndexProposes.push_back(&AIndex);
}

void TReferencementsXi::Declarer(std::unique_ptr<TReferencement> AReferencement,
                                 const QStringList &AChampsIndex) {
    const TInfosChamps &infos = FTable.GetInfosChamps();
    QList<const TInfoChamp *> champs;
    for (const QString &nom : AChampsIndex) champs.append(infos.GetInfoChamp(nom));
    TIndexComparaison_ *ix = IndexServant(champs);
    // The index is not unique, since many rows may point to the same target.
    if (!ix)
        ix = TIndexComparaison_::CreateDepuisComparateurChamps(
            FTable, TComparateurChamps::CreerDepuisChamps(AChampsIndex, infos),
            TAuxDeclIndex::Unique(false));
    AReferencement->FIndex = ix;
    // Length of the key prefix for searches: 1 for a simple reference, 2 with a genre.
    AReferencement->FNombreCle = int32_t(champs.size());
    // The targets keep the bare address, which stays valid when ownership moves into FDeclares
    // below. The index is already set by then, so an incoming reference can be searched as soon as
    // it is registered.
    for (TXiClientServeur_ *cible : AReferencement->Cibles())
        cible->Referencements().FEntrants.push_back(AReferencement.get());
    FDeclares.push_back(std::move(AReferencement));
}

void TReferencementsXi::DeclarerReferencement(const QStringList &AChamps, TXiClientServeur_ *ACible,
                                              bool ANullAutorise) {
    // Every name is checked before the first reference exists.
    for (const QString &nom : AChamps) ChampReference(nom);
    for (const QString &nom : AChamps)
        Declarer(std::make_unique<TReferencementSimple>(FTable, ChampReference(nom), ACible,
                                                        ANullAutorise),
                 {ChampReference(nom)->Nom});
}

void TReferencementsXi::DeclarerReferencementParIdent(const QStringList &AChamps,
                                                      TXiClientServeur_ *ACible,
                                                      bool ANullAutorise) {
    // Checked in a separate pass, so that a wrong name raises before any of the references is
    // declared.
    for (const QString &nom : AChamps) ChampReference(nom);
    for (const QString &nom : AChamps)
        Declarer(TReferencementSimple::CreateParIdent(FTable, ChampReference(nom), ACible,
                                                      ANullAutorise),
                 {ChampReference(nom)->Nom});
}

void TReferencementsXi::DeclarerReferencementParGenre(const TInfoType *AGenre, bool AParIdent,
                                                      const QStringList &AChamps,
                                                      const QString &AChampGenre,
                                                      bool ANullAutorise,
                                                      const QList<int32_t> &AGenresAdmis) {
    const TInfoChamp *genre = FTable.GetInfosChamps().GetInfoChamp(AChampGenre);
    // Unlike the reference field, the genre field may also be an enumeration.
    if (!genre || (genre->Kind != TypeKind::tkInteger && genre->Kind != TypeKind::tkEnumeration))
        LeverChampInvalide(AChampGenre);
    for (const QString &nom : AChamps) ChampReference(nom);
    std::vector<TXiClientServeur_ *> tables;
    // The tables are copied at this moment, so a later Associer does not change this reference.
    // Without an association the list stays empty, and every genre is then without a target.
    if (TAssocParGenreValeurEtTable *assoc = FTable.Association())
        for (TXiClientServeur_ *t : assoc->TablesDeGenre(AGenre)) tables.push_back(t);
    for (const QString &nom : AChamps) {
        const TInfoChamp *champ = ChampReference(nom);
        auto reference = std::make_unique<TReferencementParGenre>(FTable, champ, genre, AGenre,
                                                                  tables, AParIdent, ANullAutorise);
        reference->RestreindreGenres(AGenresAdmis);
        // The index has the genre first, then the field, matching the two fields that PreparerCle
        // fills.
        Declarer(std::move(reference), {genre->Nom, champ->Nom});
    }
}

QList<TReferencement *> TReferencementsXi::ReferencementsDeChamp(const QString &AChamp) const {
    QList<TReferencement *> r;
    const TInfoChamp *c = FTable.GetInfosChamps().GetInfoChamp(AChamp);
    // A field may carry several references, and all are returned in declaration order. An unknown
    // name gives an empty list, so callers that must report it test the name themselves.
    for (const auto &ref : FDeclares)
        if (c && &ref->Champ() == c) r.append(ref.get());
    return r;
}

void TReferencementsXi::DeclarerValeurInterdite(const QString &AChamp, uint32_t AValeur) {
    if (!FTable.GetInfosChamps().GetInfoChamp(AChamp)) LeverChampInvalide(AChamp);
    const QList<TReferencement *> refs = ReferencementsDeChamp(AChamp);
    if (refs.isEmpty()) LeverNonDeclare(AChamp);
    for (TReferencement *r : refs) r->ValeursInterdites().Ajouter(AValeur);
}

void TReferencementsXi::DeclarerValeurInterditeParGenre(const QString &AChamp, int32_t AGenre,
                                                        uint32_t AValeur) {
    if (!FTable.GetInfosChamps().GetInfoChamp(AChamp)) LeverChampInvalide(AChamp);
    QList<TReferencement *> refs = ReferencementsDeChamp(AChamp);
    // A reference without a genre field reports KTousGenres and would never match an entry made
    // for a particular genre, so it is left out before the test for an empty list.
    refs.removeIf([](const TReferencement *r) { return !r->ChampGenre(); });
    if (refs.isEmpty()) LeverNonDeclare(AChamp);
    for (TReferencement *r : refs) r->ValeursInterdites().Ajouter(AValeur, AGenre);
}

void TReferencementsXi::ReinitialiserValeursInterdites() {
    // Only the forbidden values are cleared; the marks without a target remain.
    for (const auto &r : FDeclares) r->ValeursInterdites().Vider();
}

// A mark is a value that is accepted although it designates no row: EstValide lets it pass,
// NumeroReference gives 0 for it and TraduireReferences leaves it unchanged.
void TReferencementsXi::DeclarerMarqueSansCible(const QString &AChamp, uint32_t AValeur) {
    if (!FTable.GetInfosChamps().GetInfoChamp(AChamp)) LeverChampInvalide(AChamp);
    const QList<TReferencement *> refs = ReferencementsDeChamp(AChamp);
    if (refs.isEmpty()) LeverNonDeclare(AChamp);
    for (TReferencement *r : refs) r->AjouterMarqueSansCible(AValeur);
}

// --- TReferencementsXi: checks ---

namespace {

QString Echec(const TReferencement &AReferencement, const void *ARecord) {
    return AReferencement.ToString(ARecord) + QStringLiteral(" = ") +
           QString::number(AReferencement.Valeur(ARecord));
}

} // namespace

void TReferencementsXi::VerifierCreation(const void *ARecord) const {
    QStringList echecs;
    // Failures are gathered over all references, so the exception lists them together. GenreRefuse
    // is asked separately because EstValide accepts a genre that has no table.
    for (const auto &r : FDeclares)
        if (!r->EstValide(ARecord) || r->GenreRefuse(ARecord)) echecs << Echec(*r, ARecord);
    if (!echecs.isEmpty()) throw EExceptionReferencementInvalide(echecs);
}

void TReferencementsXi::VerifierModification(const void *AAncien, const void *ANouveau) const {
    QStringList echecs;
    // Only references whose value or genre changed are checked, so a row holding an old reference
    // that is no longer valid can still have its other fields modified.
    for (const auto &r : FDeclares)
        if (r->AChange(AAncien, ANouveau) && (!r->EstValide(ANouveau) || r->GenreRefuse(ANouveau)))
            echecs << Echec(*r, ANouveau);
    if (!echecs.isEmpty()) throw EExceptionReferencementInvalide(echecs);
}

// Refuses the whole batch if a row outside it still points to one of its rows. The exception names
// the lowest such number in the batch.
void TReferencementsXi::VerifierSuppression(const TCardinalDynArray &ANumeros) const {
    if (FEntrants.empty()) return;
    std::vector<uint32_t> lot(ANumeros.begin(), ANumeros.end());
    // Sorted for the binary search below, and freed of duplicates so that each row is examined
    // once.
    std::sort(lot.begin(), lot.end());
    lot.erase(std::unique(lot.begin(), lot.end()), lot.end());
    // With the details, every blocking row is gathered; without, the first one ends the check.
    const bool details = TOptionsExceptionsXi::DetailsDiagnostic();
    std::vector<std::pair<const TXiClientServeur_ *, std::vector<uint32_t>>> bloquants;
    uint32_t refuse = 0;
    for (uint32_t n : lot) {
        // A number without a row cannot be referenced and does not block the others.
        if (!FTable.Existe(n)) continue;
        for (const TReferencement *r : FEntrants) {
            const bool memeTable = &r->Table() == &FTable;
            r->PourChaqueReferencant(FTable, n, [&](uint32_t m) {
                // A row of this table that leaves in the same batch does not block. If 4 refers to
                // 3, deleting 3 and 4 together passes, while deleting 3 alone is refused.
                if (memeTable && std::binary_search(lot.begin(), lot.end(), m)) return true;
                if (!refuse) refuse = n;
                if (!details) return false;
                // One entry per referencing table, even when several of its fields lead here.
                auto it = std::find_if(bloquants.begin(), bloquants.end(),
                                       [r](const auto &b) { return b.first == &r->Table(); });
                if (it == bloquants.end())
                    it = bloquants.insert(bloquants.end(), {&r->Table(), {}});
                it->second.push_back(m);
                return true;
            });
            // Returning false from the visitor ends only the walk of one reference, so both
            // enclosing loops need their own exit.
            if (refuse && !details) break;
        }
        if (refuse && !details) break;
    }
    if (!refuse) return;
    QStringList textes;
    for (const auto &[table, numeros] : bloquants) {
        QStringList liste;
        // A row that refers through two fields, or to two rows of the batch, was gathered twice
        // and is listed once.
        for (uint32_t m : TrieSansDoublons(numeros)) liste << QString::number(m);
        textes << table->NomClasse() + QStringLiteral(" (") + liste.join(QStringLiteral(", ")) +
                      QLatin1Char(')');
    }
    // Without details the text is empty, and the exception carries only the table and the refused
    // number.
    throw EExceptionReferencementArticleSurSuppression(&FTable, refuse,
                                                       textes.join(QStringLiteral(", ")));
}

// --- TReferencementsXi: queries on this table's rows as targets ---

template <class F> bool TReferencementsXi::UnEntrantReference(uint32_t ANumero, F AFiltre) const {
    if (ANumero == 0) return false;
    // The filter is applied before the index search, so excluded tables cost no lookup, and the
    // first row found ends the query.
    return std::any_of(FEntrants.begin(), FEntrants.end(), [&](const TReferencement *r) {
        return AFiltre(*r) && r->PremierReferencant(FTable, ANumero) != 0;
    });
}

bool TReferencementsXi::EstReference(uint32_t ANumero) const {
    return UnEntrantReference(ANumero, [](const TReferencement &) { return true; });
}

bool TReferencementsXi::EstReference(uint32_t ANumero,
                                     const QList<const TXiClientServeur_ *> &ATables) const {
    return UnEntrantReference(
        ANumero, [&ATables](const TReferencement &r) { return ATables.contains(&r.Table()); });
}

bool TReferencementsXi::EstReferenceHorsTable(uint32_t ANumero,
                                              const TXiClientServeur_ &ATable) const {
    return UnEntrantReference(ANumero,
                              [&ATable](const TReferencement &r) { return &r.Table() == &ATable; });
}

bool TReferencementsXi::EstReferenceHorsTables(uint32_t ANumero,
                                               const QList<TClass> &AClasses) const {
    return UnEntrantReference(ANumero, [&AClasses](const TReferencement &r) {
        // InheritsFrom also sets aside the tables whose class derives from a listed one.
        const TClass classe = r.Table().ClasseTable();
        return std::none_of(AClasses.begin(), AClasses.end(),
                            [classe](TClass c) { return classe->InheritsFrom(c); });
    });
}

int32_t TReferencementsXi::NombreDeReferencements(uint32_t ANumero) const {
    int32_t nombre = 0;
    // References from the table to itself are not counted here; the overload that takes ADepuis
    // counts them when given this same table. Both count references rather than rows, so a row
    // with two fields on the target counts for 2.
    for (const TReferencement *r : FEntrants)
        if (&r->Table() != &FTable) nombre += r->NombreReferencants(FTable, ANumero);
    return nombre;
}

int32_t TReferencementsXi::NombreDeReferencements(uint32_t ANumero,
                                                  const TXiClientServeur_ &ADepuis) const {
    int32_t nombre = 0;
    for (const TReferencement *r : FEntrants)
        if (&r->Table() == &ADepuis) nombre += r->NombreReferencants(FTable, ANumero);
    return nombre;
}

TCardinalDynArray
TReferencementsXi::ReferencantsDansTable(uint32_t ANumero,
                                         const TXiClientServeur_ &AReferencante) const {
    std::vector<uint32_t> numeros;
    for (const TReferencement *r : FEntrants)
        if (&r->Table() == &AReferencante)
            r->PourChaqueReferencant(FTable, ANumero, [&numeros](uint32_t n) {
                numeros.push_back(n);
                return true;
            });
    // Here rows are counted once: one that refers through two fields appears a single time, in
    // ascending order.
    return TrieSansDoublons(std::move(numeros));
}

QList<TXiClientServeur_ *> TReferencementsXi::TablesReferencantes() const {
    QList<TXiClientServeur_ *> r;
    for (const TReferencement *ref : FEntrants) r.append(&ref->Table());
    return r;
}

// --- TReferencementsXi: queries on this table's records as sources ---

QList<TXiClientServeur_ *> TReferencementsXi::TablesReferencees(const QString &AChamp) const {
    QList<TXiClientServeur_ *> r;
    for (const TReferencement *ref : ReferencementsDeChamp(AChamp))
        for (TXiClientServeur_ *t : ref->Cibles()) AjouterUneFois(r, t);
    return r;
}

TResolutionReference TReferencementsXi::ResoudreReference(const TInfoChamp *AChamp,
                                                          const void *ARecord) const {
    // The first reference declared on the field answers. A target may come with number 0, when the
    // value is empty, a mark or finds no row.
    for (const auto &r : FDeclares)
        if (&r->Champ() == AChamp) return {true, r->Cible(ARecord), r->NumeroReference(ARecord)};
    return {};
}

QList<TReferenceSortante> TReferencementsXi::ReferencesSortantes(const void *ARecord) const {
    QList<TReferenceSortante> r;
    for (const auto &ref : FDeclares) {
        TXiClientServeur_ *cible = ref->Cible(ARecord);
        const uint32_t v = ref->Valeur(ARecord);
        if (!cible || v == 0 || ref->EstMarqueSansCible(v)) continue;
        // A direct number is returned as stored, without asking the target whether the row exists;
        // an ident is translated and left out if unknown.
        const uint32_t n = ref->ParIdent() ? cible->NumeroDeIdent(v) : v;
        if (n != 0) r.append({cible, n});
    }
    return r;
}

QList<TReferenceSortante> TReferencementsXi::ReferencesSortantes(uint32_t ANumero) const {
    const void *record = FTable.Contenu(ANumero);
    // A number without content gives an empty list.
    return record ? ReferencesSortantes(record) : QList<TReferenceSortante>();
}

TXiClientServeur_ *TReferencementsXi::TableReferenceeDeClasse(TClass AClasse) const {
    // The first match wins, by order of declaration and then by genre ordinal; a class derived
    // from AClasse is accepted.
    for (const auto &ref : FDeclares)
        for (TXiClientServeur_ *t : ref->Cibles())
            if (t->ClasseTable()->InheritsFrom(AClasse)) return t;
    return nullptr;
}

QStringList TReferencementsXi::ChampsAutoReferences() const {
    QStringList r;
    // By genre, one genre leading back to this table is enough for the field to be listed.
    for (const auto &ref : FDeclares)
        if (ref->Cibles().contains(&FTable) && !r.contains(ref->NomChamp())) r << ref->NomChamp();
    return r;
}

QList<TClass> TReferencementsXi::ClassesReferencees() const {
    QList<TClass> r;
    // Compared by class, so two target tables of the same class give one entry.
    for (const auto &ref : FDeclares)
        for (const TXiClientServeur_ *t : ref->Cibles())
            if (!r.contains(t->ClasseTable())) r.append(t->ClasseTable());
    return r;
}

void TReferencementsXi::TraduireReferences(void *ARecord,
                                           const TTraductionReference &AVisite) const {
    // Checked before the first write, so an invalid record raises with its fields untouched.
    VerifierCreation(ARecord);
    for (const auto &ref : FDeclares) {
        TXiClientServeur_ *cible = ref->Cible(ARecord);
        if (!cible) continue;
        const uint32_t v = ref->Valeur(ARecord);
        if (ref->EstMarqueSansCible(v)) continue;
        // The visitor always receives a row number, 0 for an empty reference, even when the field
        // stores an ident. What it returns is written as it is, so with ParIdent it must return an
        // ident.
        const uint32_t n = v == 0 ? 0 : ref->ParIdent() ? cible->NumeroDeIdent(v) : v;
        ref->SetValeur(ARecord, AVisite(cible, n, ref->ParIdent(), ref->NullAutorise()));
    }
}

// --- the forms that take the table ---

int32_t NombreDeReferencements(const TXiClientServeur_ &ATable, uint32_t ANumero) {
    // In this form and the next two, ATable is the target and the rows sought are those that point
    // to it.
    return ATable.Referencements().NombreDeReferencements(ANumero);
}

TCardinalDynArray ReferencantsDansTable(const TXiClientServeur_ &ATable, uint32_t ANumero,
                                        const TXiClientServeur_ &AReferencante) {
    return ATable.Referencements().ReferencantsDansTable(ANumero, AReferencante);
}

bool ArticleReferenceDansTables(const TXiClientServeur_ &ATable, uint32_t ANumero,
                                const QList<const TXiClientServeur_ *> &ATables) {
    return ATable.Referencements().EstReference(ANumero, ATables);
}

QList<TXiClientServeur_ *> TablesReferencees(const TXiClientServeur_ &ATable,
                                             const QString &AChamp) {
    // Here ATable is the source: the answer comes from the references it declares on AChamp.
    return ATable.Referencements().TablesReferencees(AChamp);
}

QList<TXiClientServeur_ *> TablesReferencantes(const TXiClientServeur_ &ATable) {
    return ATable.Referencements().TablesReferencantes();
}

TResolutionReference ResoudreReference(const TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                                       const void *ARecord) {
    return ATable.Referencements().ResoudreReference(AChamp, ARecord);
}
