/*
 * Keeps the table of classes, with an index for each field that refers to another table, and
 * selects classes by those fields, by name and by the Visible and EstExtrait flags. FClasseVide
 * names one special row, the empty class, which EstModifiable and EstSupprimable refuse and which
 * the lists of real classes leave out. The single-field getters answer with a default for a
 * missing class. The extraction methods rewrite EstExtrait row by row through EcrireArticle and
 * report whether anything was written.
 */
#include "school/classes/Classe.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresNotation.h"
#include "school/tables/TableEcole.h"

#include <span>

using namespace Qt::StringLiterals;

TXiClasse_Base::TXiClasse_Base(const TPtr<TParametresAnnee> &AAnnee,
                               const TPtr<TParametresGrille> &AGrille,
                               const TPtr<TParametresNotation> &ANotation, TXiBulletin &ABulletins,
                               TXiCalendrier &ACalendriers, TXiCDI &ACDI,
                               TXiContraintesClasse &AContraintes, TXiDivisionGEP &ADivisionsGEP,
                               TXiEtablissementBase &AEtablissementsBase,
                               TXiExamenScolaire &AExamens, TXiFiliere &AFilieres,
                               TXiMaquetteReleve &AMaquettesReleve, TXiNiveau &ANiveaux,
                               TXiSalle &ASalles)
    : TXiClientServeur(u"TXiClasse"_s), FAnnee(AAnnee), FGrille(AGrille), FNotation(ANotation),
      FBulletins(ABulletins), FCalendriers(ACalendriers), FCDI(ACDI), FContraintes(AContraintes),
      FDivisionsGEP(ADivisionsGEP), FEtablissementsBase(AEtablissementsBase), FExamens(AExamens),
      FFilieres(AFilieres), FMaquettesReleve(AMaquettesReleve), FNiveaux(ANiveaux),
      FSalles(ASalles) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    // Serves searches by Visible alone and by Visible with EstExtrait; the name comes last, so
    // numbers found by Visible alone are grouped by EstExtrait before they follow the name.
    FIndexVisibleExtraitNom = CreerIndex(false, {u"!Visible"_s, u"!EstExtrait"_s, u"Nom"_s});
    FIndexDivisionGEP = CreerIndex(false, {u"NumeroDivisionGEP"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
    FIndexGenreNotationNiveau = CreerIndex(false, {u"GenreNotation"_s, u"NumeroNiveau"_s});
    FIndexBulletinCompetence = CreerIndex(false, {u"NumeroMaquetteBulletinCompetence"_s});
    FIndexCalendrier = CreerIndex(false, {u"NumeroCalendrierPreferentiel"_s});
    FIndexCDI = CreerIndex(false, {u"NumeroCDI"_s});
    FIndexContraintes = CreerIndex(false, {u"NumeroContraintes"_s});
    FIndexEtablissementBase = CreerIndex(false, {u"NumeroEtablissementBase"_s});
    FIndexExamen = CreerIndex(false, {u"NumeroExamenScolaire"_s});
    FIndexFiliere = CreerIndex(false, {u"NumeroFiliere"_s});
    FIndexMaquetteReleve = CreerIndex(false, {u"NumeroMaquetteReleve"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    FIndexSalle = CreerIndex(false, {u"NumeroSallePreferentielle"_s});
    // One index for each of the eleven fields declared in DeclarerReferencements; a new reference
    // field needs an entry in both places. FIndexGenreNotationNiveau is not among them, as its
    // first field is no reference.
    for (auto *index : {FIndexDivisionGEP, FIndexBulletinCompetence, FIndexCalendrier, FIndexCDI,
                        FIndexContraintes, FIndexEtablissementBase, FIndexExamen, FIndexFiliere,
                        FIndexMaquetteReleve, FIndexNiveau, FIndexSalle})
        Referencements().ProposerIndex(*index);
}

void TXiClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMaquetteBulletinCompetence"_s}, &FBulletins, false);
    DeclarerReferencement({u"NumeroCalendrierPreferentiel"_s}, &FCalendriers, true);
    DeclarerReferencement({u"NumeroCDI"_s}, &FCDI, true);
    DeclarerReferencement({u"NumeroContraintes"_s}, &FContraintes, false);
    DeclarerReferencement({u"NumeroDivisionGEP"_s}, &FDivisionsGEP, true);
    DeclarerReferencement({u"NumeroEtablissementBase"_s}, &FEtablissementsBase, false);
    DeclarerReferencement({u"NumeroExamenScolaire"_s}, &FExamens, true);
    DeclarerReferencement({u"NumeroFiliere"_s}, &FFilieres, true);
    DeclarerReferencement({u"NumeroMaquetteReleve"_s}, &FMaquettesReleve, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroSallePreferentielle"_s}, &FSalles, true);
}

bool TXiClasse::EstModifiable(uint32_t ANumero) const {
    // Without an empty class FClasseVide is 0, so number 0 is refused here as well.
    return TXiClasse_Base::EstModifiable(ANumero) && ANumero != FClasseVide;
}

bool TXiClasse::EstSupprimable(uint32_t ANumero) const {
    return TXiClasse_Base::EstSupprimable(ANumero) && ANumero != FClasseVide;
}

void TXiClasse::ValeursParDefautDe(TypeClasse &ARecord) const {
    // Emptying comes first because it would wipe the defaults set below. Fields not named there,
    // such as the name and the level, keep their emptied value.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCCL_Utilisateur;
    ARecord.Visible = true;
    ARecord.GenreNotation = FNotation->GetNotationParDefaut();
    ARecord.Positionnement = POS_Moyenne;
    ARecord.NumeroMaquetteReleve = FMaquettesReleve.NumeroMaquetteStandard();
    ARecord.NumeroEtablissementBase = FEtablissementsBase.NumeroEtablissementBasePrincipal();
    ARecord.PublierBrevet = true;
    ARecord.PublierCompetence = true;
    ARecord.Couleur = CouleurParDefaut;
    ARecord.NumeroMaquetteBulletinCompetence = FBulletins.BulletinStandard(tGMB_Competences);
    ARecord.NumeroCalendrierPreferentiel = FCalendriers.PremierCalendrier();
}

uint32_t TXiClasse::NumeroClasseDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeClasse::Nom, ANom);
}

uint32_t TXiClasse::TrouverNumeroClasse(const QString &ANom, bool AApproche) const {
    TypeClasse cle{};
    cle.Nom = ANom;
    return TUtilRechercheArticle<TypeClasse>::TrouverNumeroDIndex(cle, *FIndexNom,
                                                                  *FIndexNomSansCasse, AApproche);
}

// The index and the member given here must be for the same field, in this method and the ones like
// it below. The empty class isn't filtered out; a caller that wants real classes removes it, as
// ClassesDuNiveauTriees does.
TCardinalDynArray TXiClasse::ClassesAvecNumeroCalendrierPreferentiel(uint32_t ACalendrier) const {
    return NumerosDeChamp(*FIndexCalendrier, &TypeClasse::NumeroCalendrierPreferentiel,
                          ACalendrier);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroCDI(uint32_t ACDI) const {
    return NumerosDeChamp(*FIndexCDI, &TypeClasse::NumeroCDI, ACDI);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroContraintes(uint32_t AContraintes) const {
    return NumerosDeChamp(*FIndexContraintes, &TypeClasse::NumeroContraintes, AContraintes);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroDivisionGEP(uint32_t ADivision) const {
    return NumerosDeChamp(*FIndexDivisionGEP, &TypeClasse::NumeroDivisionGEP, ADivision);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroEtablissementBase(uint32_t AEtablissementBase) const {
    return NumerosDeChamp(*FIndexEtablissementBase, &TypeClasse::NumeroEtablissementBase,
                          AEtablissementBase);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroExamenScolaire(uint32_t AExamen) const {
    return NumerosDeChamp(*FIndexExamen, &TypeClasse::NumeroExamenScolaire, AExamen);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroFiliere(uint32_t AFiliere) const {
    return NumerosDeChamp(*FIndexFiliere, &TypeClasse::NumeroFiliere, AFiliere);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroMaquetteReleve(uint32_t AMaquette) const {
    return NumerosDeChamp(*FIndexMaquetteReleve, &TypeClasse::NumeroMaquetteReleve, AMaquette);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeClasse::NumeroNiveau, ANiveau);
}

TCardinalDynArray TXiClasse::ClassesAvecNumeroSallePreferentielle(uint32_t ASalle) const {
    return NumerosDeChamp(*FIndexSalle, &TypeClasse::NumeroSallePreferentielle, ASalle);
}

uint32_t TXiClasse::PremiereClasseDeDivisionGEP(uint32_t ADivision) const {
    // Several classes may share a division, as the index is not unique; just one of them is
    // returned.
    return NumeroDeChamp(*FIndexDivisionGEP, &TypeClasse::NumeroDivisionGEP, ADivision);
}

bool TXiClasse::GetEstExtrait(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::EstExtrait);
}

TypeGenreNotation TXiClasse::GetGenreNotation(uint32_t ANumero) const {
    // A missing class gives Aucun, which GenresNotationDesClasses then adds to its set like any
    // other kind.
    return ChampOu(Get(ANumero), &TypeClasse::GenreNotation, TypeGenreNotation::Aucun);
}

TypePositionnement TXiClasse::GetPositionnement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::Positionnement, POS_Moyenne);
}

uint32_t TXiClasse::GetNumeroMaquetteBulletinCompetence(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::NumeroMaquetteBulletinCompetence);
}

uint32_t TXiClasse::GetNumeroFiliere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::NumeroFiliere);
}

uint32_t TXiClasse::GetNumeroNiveau(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::NumeroNiveau);
}

uint32_t TXiClasse::GetNumeroCalendrierPreferentiel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::NumeroCalendrierPreferentiel);
}

uint32_t TXiClasse::GetNumeroEtablissementBase(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::NumeroEtablissementBase);
}

uint32_t TXiClasse::GetNumeroDivisionGEP(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::NumeroDivisionGEP);
}

uint32_t TXiClasse::GetNumeroSallePreferentielle(uint32_t ANumero) const {
    const uint32_t salle = ChampOu(Get(ANumero), &TypeClasse::NumeroSallePreferentielle);
    // The empty room is turned into 0, so callers have a single value for a class without a
    // preferred room.
    return salle == FSalles.NumeroSalleVide() ? 0 : salle;
}

TColor TXiClasse::GetCouleur(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasse::Couleur, CouleurParDefaut);
}

TColor TXiClasse::CouleurCommune(const TCardinalDynArray &AClasses) const {
    if (AClasses.isEmpty()) return CouleurParDefaut;
    const TColor premiere = GetCouleur(AClasses.first());
    // A missing class has the default colour from GetCouleur, so it breaks any other common
    // colour. Two red classes and a blue one give the default colour; two red ones give red.
    for (const uint32_t n : AClasses)
        if (GetCouleur(n) != premiere) return CouleurParDefaut;
    return premiere;
}

uint32_t TXiClasse::GetNumeroEtablissement(uint32_t ANumero) const {
    const TypeClasse *r = Get(ANumero);
    return r ? FEtablissementsBase.GetNumeroEtablissement(r->NumeroEtablissementBase) : 0;
}

bool TXiClasse::EstClasseDuNiveauPredefini(uint32_t ANumero,
                                           TypeOrigineCreationNiveau AOrigine) const {
    const TypeClasse *r = Get(ANumero);
    // Without a level of that origin, a class without level is not of it.
    const uint32_t niveau = FNiveaux.NumeroNiveauDOrigine(AOrigine);
    return r && niveau != 0 && r->NumeroNiveau == niveau;
}

// Takes the row itself, not a number, so it can also serve a row not stored yet. A TDateTime
// counts in days, so adding 1.0 gives the day after the period ends: an end on 15 March gives 16
// March. Classes marked by term use the end of the second term, those marked by semester the end
// of the first. Yearly marking takes the first date of the year as it is, and other kinds get 0.0.
TDateTime TXiClasse::DatePublicationBrevetParDefaut(const TypeClasse &AClasse) const {
    switch (AClasse.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        return FAnnee->GetDateFinPeriodeNotation(SecondTrimestre) + 1.0;
    case TypeGenreNotation::Semestrielle:
        return FAnnee->GetDateFinPeriodeNotation(PremierSemestre) + 1.0;
    case TypeGenreNotation::Annuelle: return FAnnee->GetPremiereDate();
    default: return 0.0;
    }
}

TypeGenresNotation TXiClasse::GenresNotationDesClasses(const TCardinalDynArray &AClasses) const {
    TypeGenresNotation genres;
    for (const uint32_t n : AClasses) genres = genres + TypeGenresNotation{GetGenreNotation(n)};
    return genres;
}

int32_t TXiClasse::NombreClassesReelles() const {
    // The empty class takes up a row only when FClasseVide is set: 30 rows give 29 with it and 30
    // without. Hidden classes are counted.
    return NombreArticles() - (FClasseVide != 0 ? 1 : 0);
}

TypeEnsembleCardinal TXiClasse::EnsembleNumerosClassesReelles() const {
    const TCardinalDynArray numeros = TousLesNumeros();
    // The span merely points into numeros, so that array is kept in a named variable while the set
    // is built.
    TypeEnsembleCardinal classes{std::span<const uint32_t>(numeros.constData(), numeros.size())};
    classes.Remove(FClasseVide.Valeur());
    return classes;
}

TCardinalDynArray TXiClasse::ClassesTriees() const {
    // The index already gives name order and removing one number keeps it, so no sort is needed.
    TCardinalDynArray classes = FIndexNom->Numeros();
    if (FClasseVide != 0) classes.removeOne(FClasseVide.Valeur());
    return classes;
}

TCardinalDynArray TXiClasse::ClassesVisiblesTriees() const {
    TCardinalDynArray classes =
        NumerosDeChamp(*FIndexVisibleExtraitNom, &TypeClasse::Visible, true, 1);
    if (FClasseVide != 0) classes.removeOne(FClasseVide.Valeur());
    // The index puts EstExtrait before the name, so without this sort the extracted and the other
    // classes would come as two separate groups, each in its own name order.
    FIndexNom->TrierNumeros(classes, classes, false);
    return classes;
}

TCardinalDynArray TXiClasse::ClassesDuNiveauTriees(uint32_t ANiveau) const {
    TCardinalDynArray classes = ClassesAvecNumeroNiveau(ANiveau);
    if (FClasseVide != 0) classes.removeOne(FClasseVide.Valeur());
    FIndexNom->TrierNumeros(classes, classes, false);
    return classes;
}

TCardinalDynArray TXiClasse::ClassesVisiblesExtraites() const {
    TypeClasse cle{};
    cle.Visible = true;
    cle.EstExtrait = true;
    TCardinalDynArray classes = FIndexVisibleExtraitNom->NumerosDeCle(&cle, 2);
    if (FClasseVide != 0) classes.removeOne(FClasseVide.Valeur());
    return classes;
}

int32_t TXiClasse::NombreClassesVisiblesExtraites() const {
    return int32_t(ClassesVisiblesExtraites().size());
}

bool TXiClasse::ToutesClassesExtraites() const {
    // Hidden classes count on the right side only: with 10 real classes of which 1 is hidden, the
    // left side reaches 9 at most and the answer is false. With no real class at all, 0 equals 0
    // and the answer is true.
    return NombreClassesVisiblesExtraites() == NombreClassesReelles();
}

uint32_t TXiClasse::NumeroClasseDeNomDivisionGEP(const QString &ANom) const {
    // No index covers NomDivisionGEP, so this walks the table until the first match.
    for (const uint32_t n : *this)
        if (Get(n)->NomDivisionGEP == ANom) return n;
    return 0;
}

bool TXiClasse::ModifierEstExtrait(uint32_t ANumero, bool AValeur) {
    if (ANumero == FClasseVide) return false;
    const TypeClasse *r = Get(ANumero);
    if (!r || r->EstExtrait == AValeur) return false;
    // Works on a copy: EstExtrait is part of the FIndexVisibleExtraitNom key, so the change has to
    // go through EcrireArticle rather than into the stored row.
    TypeClasse classe = *r;
    classe.EstExtrait = AValeur;
    return EcrireArticle(ANumero, &classe);
}

bool TXiClasse::ExtraireClasses(const TCardinalDynArray &AClasses, bool AValeur) {
    // With AValeur true the list replaces the current extraction of visible classes; with false it
    // just withdraws the given ones. When a visible class is already extracted and is asked for
    // again, it is cleared and then set, so the answer is true although the selection ends the
    // same.
    bool modifie = AValeur && ExtraireClassesVisibles(false, false);
    // The call stands before the ||, otherwise the first success would skip the classes after it.
    for (const uint32_t n : AClasses) modifie = ModifierEstExtrait(n, AValeur) || modifie;
    return modifie;
}

bool TXiClasse::ExtraireClassesVisibles(bool AValeur, bool AAvecClasseVide) {
    return ExtraireClassesDeVisibilite(true, AValeur, AAvecClasseVide);
}

bool TXiClasse::ExtraireToutesLesClasses(bool AValeur) {
    // The index key needs a fixed Visible, hence two passes. The first result is held in a
    // variable so that the second pass runs whatever it was. The empty class is left as it is.
    const bool visibles = ExtraireClassesDeVisibilite(true, AValeur, false);
    return ExtraireClassesDeVisibilite(false, AValeur, false) || visibles;
}

bool TXiClasse::ExtraireClassesDeVisibilite(bool AVisible, bool AValeur, bool AAvecClasseVide) {
    TypeClasse cle{};
    cle.Visible = AVisible;
    // Searches for the opposite flag, so that the rows found are those that have to change: to
    // extract, the rows not extracted yet.
    cle.EstExtrait = !AValeur;
    bool ecrit = false;
    // Each write moves its row within this very index, so the numbers are taken as a list before
    // the loop rather than read from the index during it.
    for (const uint32_t n : FIndexVisibleExtraitNom->NumerosDeCle(&cle, 2)) {
        if (n == FClasseVide && !AAvecClasseVide) continue;
        TypeClasse classe = *Get(n);
        classe.EstExtrait = AValeur;
        ecrit = EcrireArticle(n, &classe) || ecrit;
    }
    return ecrit;
}
