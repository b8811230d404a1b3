/*
 * Indexes the pupils of the national files, links them to the tables they refer to and answers
 * lookups on them. The constructor creates the indexes and proposes those set on link columns to
 * the referencing service; DeclarerReferencements names the table behind each of these columns.
 * Searches by key fill the index's fields in a blank record and hand it to the index, while
 * readers by row number go through Get and allow for a missing row. Surname, first name and birth
 * date form the one unique key created here, and ResoudreConflitCle changes the surname when that
 * key refuses a row.
 */
#include "school/eleves/EleveGEP.h"

#include "core/dates/DateHeure.h"
#include "core/socle/Locale.h"
#include "core/texte/Encodage.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The tables are kept by reference, so they must outlive this one.
TXiEleveGEP_Base::TXiEleveGEP_Base(TXiCoordonneesMemoire &ACoordonneesMemoire,
                                   TXiDivisionGEP &ADivisions, TXiEtablissement &AEtablissements,
                                   TXiEtablissementBase &AEtablissementsBase, TXiMEFGEP &AMEFGEP,
                                   TXiMotifDeSortie &AMotifsDeSortie, TXiPays &APays,
                                   TXiProvenance &AProvenances, TXiRegimeEleve &ARegimes,
                                   TXiStatutEleve &AStatuts, TXiVille &AVilles)
    : TXiClientServeur(u"TXiEleveGEP"_s), FCoordonneesMemoire(ACoordonneesMemoire),
      FDivisions(ADivisions), FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase), FMEFGEP(AMEFGEP), FMotifsDeSortie(AMotifsDeSortie),
      FPays(APays), FProvenances(AProvenances), FRegimes(ARegimes), FStatuts(AStatuts),
      FVilles(AVilles) {
    // The surname leads the key, so rows of one surname follow one another;
    // AUnHomonymeNeAUneAutreDate relies on this order.
    FIndexNomPrenomDate = CreerIndex(true, {u"Nom"_s, u"Prenom"_s, u"InfoNaissance.Date"_s});
    // This number, the national number and IdentSconet are indexed without being unique, so
    // several rows may share a value or leave it empty.
    FIndexNumeroDansEtablissement = CreerIndex(false, {u"NumeroDansEtablissement"_s});
    FIndexNumeroNational = CreerIndex(false, {u"NumeroNational"_s});
    FIndexEtablissementBase = CreerIndex(false, {u"NumeroEtablissementBase"_s});
    FIndexIdentSconet = CreerIndex(false, {u"IdentSconet"_s});
    FIndexCoordonneesMemoire = CreerIndex(false, {u"NumeroCoordonneesMemoire"_s});
    FIndexDivision = CreerIndex(false, {u"NumeroDivision"_s});
    FIndexEtablissementPrecedent =
        CreerIndex(false, {u"InfoAnneePrecedente.NumeroEtablissement"_s});
    FIndexMEFGEPEnCours = CreerIndex(false, {u"InfoAnneeEnCours.NumeroMEFGEP"_s});
    FIndexMEFGEPPrecedent = CreerIndex(false, {u"InfoAnneePrecedente.NumeroMEFGEP"_s});
    FIndexMotifDeSortie = CreerIndex(false, {u"NumeroMotifDeSortie"_s});
    FIndexPaysNaissance = CreerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"_s});
    FIndexPaysNationalite = CreerIndex(false, {u"InfoNaissance.NumeroPaysNat"_s});
    FIndexProvenance = CreerIndex(false, {u"NumeroProvenance"_s});
    FIndexRegime = CreerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeEleve"_s});
    FIndexStatut = CreerIndex(false, {u"InfoAnneeEnCours.NumeroStatutEleve"_s});
    FIndexVilleNaissance = CreerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"_s});
    // These are the thirteen indexes whose column is declared as a link in DeclarerReferencements.
    // The name key and the three indexes on identifying numbers are left out, because they point
    // to no other table. A new link needs its index here and its declaration there.
    for (auto *index : {FIndexEtablissementBase, FIndexCoordonneesMemoire, FIndexDivision,
                        FIndexEtablissementPrecedent, FIndexMEFGEPEnCours, FIndexMEFGEPPrecedent,
                        FIndexMotifDeSortie, FIndexPaysNaissance, FIndexPaysNationalite,
                        FIndexProvenance, FIndexRegime, FIndexStatut, FIndexVilleNaissance})
        Referencements().ProposerIndex(*index);
}

void TXiEleveGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCoordonneesMemoire"_s}, &FCoordonneesMemoire, true);
    DeclarerReferencement({u"NumeroDivision"_s}, &FDivisions, true);
    DeclarerReferencement({u"InfoAnneePrecedente.NumeroEtablissement"_s}, &FEtablissements, true);
    // The one link declared with false: its field is never 0, and ValeursParDefautDe gives it a
    // value from the start.
    DeclarerReferencement({u"NumeroEtablissementBase"_s}, &FEtablissementsBase, false);
    // Two columns point to this table, one for each school year, and each has its own declaration
    // and index. The birth country and the nationality share FPays in the same way.
    DeclarerReferencement({u"InfoAnneeEnCours.NumeroMEFGEP"_s}, &FMEFGEP, true);
    DeclarerReferencement({u"InfoAnneePrecedente.NumeroMEFGEP"_s}, &FMEFGEP, true);
    DeclarerReferencement({u"NumeroMotifDeSortie"_s}, &FMotifsDeSortie, true);
    DeclarerReferencement({u"InfoNaissance.NumeroPaysNaissance"_s}, &FPays, true);
    DeclarerReferencement({u"InfoNaissance.NumeroPaysNat"_s}, &FPays, true);
    DeclarerReferencement({u"NumeroProvenance"_s}, &FProvenances, true);
    DeclarerReferencement({u"InfoAnneeEnCours.NumeroRegimeEleve"_s}, &FRegimes, true);
    DeclarerReferencement({u"InfoAnneeEnCours.NumeroStatutEleve"_s}, &FStatuts, true);
    DeclarerReferencement({u"InfoNaissance.NumeroVilleNaissance"_s}, &FVilles, true);
}

void TXiEleveGEP::ValeursParDefautDe(TypeEleveGEP &ARecord) const {
    ViderArticle(&ARecord);
    // Has to follow ViderArticle, which would otherwise wipe the number just set.
    ARecord.NumeroEtablissementBase = FEtablissementsBase.NumeroEtablissementBasePrincipal();
}

bool TXiEleveGEP::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    // Comparing the index pointers tells which key refused the row. The other indexes created here
    // are not unique, so a refusal by another index is not about the name and a new surname would
    // not help.
    if (AIndexRefusant != FIndexNomPrenomDate) return false;
    auto *r = static_cast<TypeEleveGEP *>(ARecord);
    // Changes the caller's record in place, so the row is then stored under a surname that differs
    // from the one received.
    r->Nom = TexteDedoublonne(r->Nom);
    return true;
}

// Finds a row by the unique key. A row renamed by ResoudreConflitCle is filed under its altered
// surname, so a search with the original surname does not lead to it.
uint32_t TXiEleveGEP::NumeroParNomPrenomDate(const QString &ANom, const QString &APrenom,
                                             TDateTime ADateNaissance) const {
    // The key record starts blank and receives just the three fields that the index compares.
    TypeEleveGEP cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.InfoNaissance.Date = ADateNaissance;
    return FIndexNomPrenomDate->NumeroDeCle(&cle);
}

// Starts at the first row of the pupil's surname in the name index and walks on until the surname
// changes. With Martin Anne born in 2010, Martin Paul in 2011 and Martin PAUL in 2012, a call for
// the second row skips Anne for her first name, skips the row itself, then returns true on PAUL
// because the dates differ.
bool TXiEleveGEP::AUnHomonymeNeAUneAutreDate(uint32_t AEleve) const {
    const TypeEleveGEP *eleve = Get(AEleve);
    if (!eleve) return false;
    // A copy, so that the surname used for the search can be converted without touching the stored
    // row.
    TypeEleveGEP cle = *eleve;
    cle.Nom = ConvertirParEncodage(eleve->Nom, EncodageDePageDeCode(PageDeCodeAscii));
    const int32_t nombre = FIndexNomPrenomDate->Nombre();
    // Ranks start at 1, hence the inclusive bound. The argument 1 limits the search to the leading
    // field, the surname, so that the walk also covers homonyms placed before the pupil by their
    // first name or date.
    for (int32_t rang = FIndexNomPrenomDate->RangDePremierNonInferieur(&cle, 1); rang <= nombre;
         ++rang) {
        const uint32_t n = FIndexNomPrenomDate->NumeroDeRang(rang);
        const TypeEleveGEP &r = *Get(n);
        // The rows are sorted by surname, so the first different one ends the search.
        if (ComparerTexteSansCasseNiAccents(r.Nom, cle.Nom) != 0) return false;
        // The pupil's own row is met during the walk and must not count as a homonym.
        if (n == AEleve || ComparerTexteSansCasseNiAccents(r.Prenom, eleve->Prenom) != 0) continue;
        if (r.InfoNaissance.Date != eleve->InfoNaissance.Date) return true;
    }
    return false;
}

QString TXiEleveGEP::GetNumeroBEA(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleveGEP::NumeroBEA);
}

QString TXiEleveGEP::GetNumeroNational(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleveGEP::NumeroNational);
}

// A missing row or an exit date of 0 gives false, whatever the date asked.
bool TXiEleveGEP::EstSorti(uint32_t AEleve, TDateTime ADate) const {
    const TypeEleveGEP *r = Get(AEleve);
    if (!r || r->DateSortieEtablissement == 0) return false;
    // Now is cut down to midnight so that the exit day itself still counts as present. With an
    // exit date of 45000 and the time at 45000.7, the test compares 45000 with 45000 and gives
    // false; uncut, it would give true. A date passed by the caller is used as it is, time
    // included.
    const TDateTime date = ADate == 0 ? std::trunc(Maintenant()) : ADate;
    return date > r->DateSortieEtablissement;
}

// Writes one lookup method for each link column. CHAMP is pasted after "cle.", so a path into a
// nested struct works as well as a plain field. INDEX must be the index built on that same column,
// otherwise the number is written to a field the search does not look at. For example,
// ElevesGEPDeDivision(12) sets NumeroDivision to 12 in a blank key and returns the row numbers
// that FIndexDivision holds for it.
#define TAV_ELEVES_GEP_DE(NOM, INDEX, CHAMP)                                                       \
    TCardinalDynArray TXiEleveGEP::NOM(uint32_t ANumero) const {                                   \
        TypeEleveGEP cle{};                                                                        \
        cle.CHAMP = ANumero;                                                                       \
        return INDEX->NumerosDeCle(&cle);                                                          \
    }
// Each line needs its method declared in the class, with the same name.
TAV_ELEVES_GEP_DE(ElevesGEPDeCoordonneesMemoire, FIndexCoordonneesMemoire, NumeroCoordonneesMemoire)
TAV_ELEVES_GEP_DE(ElevesGEPDeDivision, FIndexDivision, NumeroDivision)
TAV_ELEVES_GEP_DE(ElevesGEPDeEtablissementPrecedent, FIndexEtablissementPrecedent,
                  InfoAnneePrecedente.NumeroEtablissement)
TAV_ELEVES_GEP_DE(ElevesGEPDeEtablissementBase, FIndexEtablissementBase, NumeroEtablissementBase)
TAV_ELEVES_GEP_DE(ElevesGEPDeMEFGEPEnCours, FIndexMEFGEPEnCours, InfoAnneeEnCours.NumeroMEFGEP)
TAV_ELEVES_GEP_DE(ElevesGEPDeMEFGEPPrecedent, FIndexMEFGEPPrecedent,
                  InfoAnneePrecedente.NumeroMEFGEP)
TAV_ELEVES_GEP_DE(ElevesGEPDeMotifDeSortie, FIndexMotifDeSortie, NumeroMotifDeSortie)
TAV_ELEVES_GEP_DE(ElevesGEPDePaysNaissance, FIndexPaysNaissance, InfoNaissance.NumeroPaysNaissance)
TAV_ELEVES_GEP_DE(ElevesGEPDePaysNationalite, FIndexPaysNationalite, InfoNaissance.NumeroPaysNat)
TAV_ELEVES_GEP_DE(ElevesGEPDeProvenance, FIndexProvenance, NumeroProvenance)
TAV_ELEVES_GEP_DE(ElevesGEPDeRegime, FIndexRegime, InfoAnneeEnCours.NumeroRegimeEleve)
TAV_ELEVES_GEP_DE(ElevesGEPDeStatut, FIndexStatut, InfoAnneeEnCours.NumeroStatutEleve)
TAV_ELEVES_GEP_DE(ElevesGEPDeVilleNaissance, FIndexVilleNaissance,
                  InfoNaissance.NumeroVilleNaissance)
#undef TAV_ELEVES_GEP_DE
