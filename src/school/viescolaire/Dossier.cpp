/*
 * Stores pupil files and finds them by pupil, actor, place, staff member or teacher, each through
 * an index that starts with the field searched. The same indexes are offered for reference
 * tracking, matching the links declared in DeclarerReferencements. Finding old files works
 * differently: it reads every row and compares its date with today, and the two narrower queries
 * only choose which categories to pass to it.
 */
#include "school/viescolaire/Dossier.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/ActeurDossier.h"
#include "school/viescolaire/LieuDossier.h"

#include <cmath>

using namespace Qt::StringLiterals;

TXiDossier::TXiDossier(TXiActeurDossier &AActeurs, TXiEleve &AEleves, TXiLieuDossier &ALieux,
                       TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiDossier"_s), FActeurs(AActeurs), FEleves(AEleves), FLieux(ALieux),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    // The date as second field is what puts DossiersDEleve in date order.
    FIndexEleveDate = CreerIndex(false, {u"NumeroEleve"_s, u"DateDossier"_s});
    FIndexExtraitEleveDate =
        CreerIndex(false, {u"!EstExtrait"_s, u"NumeroEleve"_s, u"DateDossier"_s});
    FIndexExtraitDateEleve =
        CreerIndex(false, {u"!EstExtrait"_s, u"DateDossier"_s, u"NumeroEleve"_s});
    FIndexTemoin = CreerIndex(false, {u"NumeroTemoin"_s});
    FIndexVictime = CreerIndex(false, {u"NumeroVictime"_s});
    FIndexLieu = CreerIndex(false, {u"NumeroLieuDossier"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnel"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    // Each index offered starts with a field that holds a reference. The two led by EstExtrait do
    // not, and are left out.
    for (auto *index : {FIndexEleveDate, FIndexTemoin, FIndexVictime, FIndexLieu, FIndexPersonnel,
                        FIndexProfesseur})
        Referencements().ProposerIndex(*index);
}

void TXiDossier::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is true for the links that may be 0, meaning none. It is false for the
    // pupil below, which a file cannot do without.
    DeclarerReferencement({u"NumeroTemoin"_s}, &FActeurs, true);
    DeclarerReferencement({u"NumeroVictime"_s}, &FActeurs, true);
    DeclarerReferencement({u"NumeroLieuDossier"_s}, &FLieux, true);
    DeclarerReferencement({u"NumeroPersonnel"_s}, &FPersonnels, true);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
}

void TXiDossier::ValeursParDefautDe(TypeDossier &ARecord) const {
    // Must come first: clearing the record afterwards would wipe the two flags set below.
    ViderArticle(&ARecord);
    ARecord.Deploye = true;
    ARecord.EstExtrait = true;
}

TCardinalDynArray TXiDossier::DossiersDEleve(uint32_t AEleve) const {
    // Only the first key field is matched, so the date orders the rows found.
    return NumerosDeChamp(*FIndexEleveDate, &TypeDossier::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiDossier::DossiersDeTemoin(uint32_t AActeur) const {
    // Witnesses and victims are both actors from the same table, but in separate fields with
    // separate indexes. Finding every file that names an actor takes this call and
    // DossiersDeVictime.
    return NumerosDeChamp(*FIndexTemoin, &TypeDossier::NumeroTemoin, AActeur);
}

TCardinalDynArray TXiDossier::DossiersDeVictime(uint32_t AActeur) const {
    return NumerosDeChamp(*FIndexVictime, &TypeDossier::NumeroVictime, AActeur);
}

TCardinalDynArray TXiDossier::DossiersDeLieu(uint32_t ALieu) const {
    return NumerosDeChamp(*FIndexLieu, &TypeDossier::NumeroLieuDossier, ALieu);
}

TCardinalDynArray TXiDossier::DossiersDePersonnel(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypeDossier::NumeroPersonnel, APersonnel);
}

TCardinalDynArray TXiDossier::DossiersDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeDossier::NumeroProfesseur, AProfesseur);
}

uint32_t TXiDossier::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDossier::NumeroEleve);
}

double TXiDossier::GetDateDossier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDossier::DateDossier);
}

bool TXiDossier::GetPublicationWeb(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDossier::PublicationWeb);
}

TCardinalDynArray
TXiDossier::DossiersAnciensDeCategories(const TypeGenresCategorieDossier &ACategories) const {
    // Today at midnight, so the answer does not change during the day.
    const double aujourdhui = std::trunc(Maintenant());
    TCardinalDynArray resultat;
    for (const uint32_t n : TousLesNumeros()) {
        const TypeDossier &r = *Get(n);
        // The category is tested first, which spares the calendar computation for files that are
        // not wanted. The comparison is strict: a file dated 10 March is not yet old on 10 March
        // of the next year, and becomes so on 11 March. Months are added by calendar rather than
        // as a number of days, so leap years do not shift the limit.
        if (ACategories.Contient(r.GenreCategorieDossier) &&
            aujourdhui > TMethodesCalendrier::AjouterMois(r.DateDossier, 12))
            resultat.append(n);
    }
    return resultat;
}

TCardinalDynArray TXiDossier::DossiersComportementAnciens() const {
    return DossiersAnciensDeCategories(TypeGenresCategorieDossier{CD_Comportement});
}

TCardinalDynArray TXiDossier::DossiersAnciens() const {
    // Same age rule, with no category left out.
    return DossiersAnciensDeCategories(ToutesCategoriesDossier);
}
