/*
 * Stores the punishments given to pupils and finds them by pupil, kind, date, lesson place,
 * requester, subject or letter sent. The constructor creates the indexes, and a query picks one
 * whose leading columns match its criteria, so the remaining columns decide the order of the
 * result. Genre and schedulability are not held in the row: they are looked up in the table of
 * kinds from the row's kind number, so changing a kind changes the answer for its existing
 * punishments. Accessors taking a number treat a missing row as a neutral answer instead of
 * failing.
 */
#include "school/viescolaire/Punition.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/SMSType.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TXiPunition::TXiPunition(TXiEleve &AEleves, TXiLettreType &ALettresTypes, TXiMatiere &AMatieres,
                         TXiNaturePunition &ANatures, TXiPersonnel &APersonnels,
                         TXiProfesseur &AProfesseurs, TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiPunition"_s), FEleves(AEleves), FLettresTypes(ALettresTypes),
      FMatieres(AMatieres), FNatures(ANatures), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs), FSMSTypes(ASMSTypes) {
    FIndexEleveDate = CreerIndex(false, {u"NumeroEleve"_s, u"DateDemande"_s});
    FIndexNatureDate = CreerIndex(false, {u"NumeroNaturePunition"_s, u"DateDemande"_s});
    FIndexEleveNatureDate =
        CreerIndex(false, {u"NumeroEleve"_s, u"NumeroNaturePunition"_s, u"DateDemande"_s});
    // Place comes before kind here because PunitionsDEleve returns its rows in the order of this
    // index.
    FIndexElevePlaceNature =
        CreerIndex(false, {u"NumeroEleve"_s, u"PlaceDemandee"_s, u"NumeroNaturePunition"_s});
    FIndexDate = CreerIndex(false, {u"DateDemande"_s});
    FIndexAccompagnateur = CreerIndex(false, {u"NumeroEleveAccompagnateur"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnelDemandeur"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseurDemandeur"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    // The list holds one index per reference column. The two other indexes starting with
    // NumeroEleve are left out, as FIndexEleveDate already leads with that column, and FIndexDate
    // starts with no reference.
    for (auto *index : {FIndexEleveDate, FIndexNatureDate, FIndexAccompagnateur, FIndexLettreType,
                        FIndexMatiere, FIndexPersonnel, FIndexProfesseur, FIndexSMSType})
        Referencements().ProposerIndex(*index);
}

void TXiPunition::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, true);
    // A second link to the same pupil table: a pupil can be tied to a punishment as the one
    // punished or as the one accompanying, and each role has its own column and index.
    DeclarerReferencement({u"NumeroEleveAccompagnateur"_s}, &FEleves, true);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroPersonnelDemandeur"_s}, &FPersonnels, true);
    DeclarerReferencement({u"NumeroProfesseurDemandeur"_s}, &FProfesseurs, true);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
    // The last argument differs from the calls above: a punishment must have a kind, whereas the
    // other links may be 0.
    DeclarerReferencement({u"NumeroNaturePunition"_s}, &FNatures, false);
}

TCardinalDynArray TXiPunition::PunitionsDEleve(uint32_t AEleve) const {
    // One column of three is matched, so changing the later columns of this index would change the
    // order callers receive.
    return NumerosDeChamp(*FIndexElevePlaceNature, &TypePunition::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiPunition::PunitionsDAccompagnateur(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexAccompagnateur, &TypePunition::NumeroEleveAccompagnateur, AEleve);
}

TCardinalDynArray TXiPunition::PunitionsDeLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypePunition::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiPunition::PunitionsDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypePunition::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiPunition::PunitionsDePersonnelDemandeur(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypePunition::NumeroPersonnelDemandeur, APersonnel);
}

TCardinalDynArray TXiPunition::PunitionsDeProfesseurDemandeur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypePunition::NumeroProfesseurDemandeur, AProfesseur);
}

TCardinalDynArray TXiPunition::PunitionsDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypePunition::NumeroSMSType, ASMSType);
}

TCardinalDynArray TXiPunition::PunitionsDeNature(uint32_t ANature) const {
    // The second column of the index, DateDemande, sorts the rows of one kind.
    return NumerosDeChamp(*FIndexNatureDate, &TypePunition::NumeroNaturePunition, ANature, 1);
}

TypeGenrePunition TXiPunition::GenrePunitionDeRecord(const TypePunition &ARecord) const {
    return FNatures.GetGenrePunition(ARecord.NumeroNaturePunition);
}

TypeGenrePunition TXiPunition::GetGenrePunition(uint32_t ANumero) const {
    const TypePunition *r = Get(ANumero);
    return r ? GenrePunitionDeRecord(*r) : GP_Autre;
}

bool TXiPunition::EstExclusionCours(uint32_t ANumero) const {
    const TypePunition *r = Get(ANumero);
    // Compares the kind's number, not its genre: a single designated kind counts as exclusion from
    // a lesson.
    return r && r->NumeroNaturePunition == FNatures.NumeroNatureExclusionCours();
}

bool TXiPunition::GetRetenueMultiple(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePunition::RetenueMultiple);
}

bool TXiPunition::EstNatureProgrammable(uint32_t ANumero) const {
    const TypePunition *r = Get(ANumero);
    return r && FNatures.GetProgrammable(r->NumeroNaturePunition);
}

bool TXiPunition::EstProgrammable(uint32_t ANumero) const {
    const TypeGenrePunition genre = GetGenrePunition(ANumero);
    // A missing punishment has genre GP_Autre and so passes the genre test; it is
    // EstNatureProgrammable, false for a missing row, that turns it down.
    return (genre == GP_Retenues || genre == GP_TIG || genre == GP_Autre) &&
           EstNatureProgrammable(ANumero);
}

bool TXiPunition::EstRetenueOuTIGProgrammable(uint32_t ANumero) const {
    const TypeGenrePunition genre = GetGenrePunition(ANumero);
    // Narrows EstProgrammable by leaving out GP_Autre, which that method accepts.
    return (genre == GP_Retenues || genre == GP_TIG) && EstProgrammable(ANumero);
}

uint32_t TXiPunition::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePunition::NumeroEleve);
}

double TXiPunition::GetDateDemande(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePunition::DateDemande);
}

TCardinalDynArray TXiPunition::PunitionsDEleveEntreDates(uint32_t AEleve, double ADebut,
                                                         double AFin) const {
    // Zeroing the key gives the columns left unset a defined value; the two set below are those of
    // FIndexEleveDate.
    TypePunition cle{};
    cle.NumeroEleve = AEleve;
    cle.DateDemande = ADebut;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexEleveDate, &cle);
    while (p.Suivant()) {
        const TypePunition &r = *Get(p.Numero);
        // Rows come by pupil, then date, so the first one for another pupil or outside the dates
        // ends the walk. With dates 100 to 102 and rows at 100, 101 and 103, the first two are
        // kept and 103 stops the loop.
        if (r.NumeroEleve != AEleve || !(r.DateDemande >= ADebut && r.DateDemande <= AFin)) break;
        resultat.append(p.Numero);
    }
    return resultat;
}

int32_t TXiPunition::NombrePunitionsDEleveEntreDates(uint32_t AEleve, double ADebut,
                                                     double AFin) const {
    // Builds the whole list to count it, so a caller needing both should call
    // PunitionsDEleveEntreDates once and take its size.
    return int32_t(PunitionsDEleveEntreDates(AEleve, ADebut, AFin).size());
}

TCardinalDynArray TXiPunition::PunitionsEntreDates(double ADebut, double AFin) const {
    TypePunition cle{};
    cle.DateDemande = ADebut;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexDate, &cle);
    while (p.Suivant()) {
        const double date = Get(p.Numero)->DateDemande;
        // Dates increase along this index, so nothing after the first date beyond AFin can
        // qualify. A date before ADebut is skipped without ending the walk.
        if (date > AFin) break;
        if (date >= ADebut) resultat.append(p.Numero);
    }
    // The walk yields date order, while callers are promised increasing numbers.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

TCardinalDynArray TXiPunition::PunitionsDePlusDUnAn() const {
    // The last millisecond of the day before today one year back.
    const double veille = TMethodesCalendrier::AjouterMois(std::trunc(Maintenant()), -12) - 1;
    // Dates count in days, so the fraction added is one day less a millisecond. Run on 15 March
    // 2024 at 14:30, the time is dropped, twelve months back gives 15 March 2023, one day less
    // gives the 14th, and the bound becomes 14 March 2023 at 23:59:59.999. A punishment dated 15
    // March 2023 is therefore left out.
    return PunitionsEntreDates(0, veille + (86400000.0 - 1) / 86400000.0);
}

TCardinalDynArray TXiPunition::ExclusionsCoursDEleveALaDate(uint32_t AEleve, double ADate) const {
    TypePunition cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroNaturePunition = FNatures.NumeroNatureExclusionCours();
    cle.DateDemande = ADate;
    // All three columns must match, the date exactly. Stored dates carry no time, so ADate must be
    // a whole day: with a time of day it would find nothing.
    return FIndexEleveNatureDate->NumerosDeCle(&cle);
}

TCardinalDynArray TXiPunition::ExclusionsCoursDEleveSurPlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                                              uint32_t APlaceFin) const {
    TypePunition cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroNaturePunition = FNatures.NumeroNatureExclusionCours();
    TCardinalDynArray resultat;
    // Pupil and kind are matched and the date is left free, which gives date order. The place is
    // not in this index, so it is tested row by row.
    for (const uint32_t n : FIndexEleveNatureDate->NumerosDeCle(&cle, 2)) {
        const uint32_t place = Get(n)->PlaceDemandee;
        // Both ends count: for places 10 to 12, a lesson at 10 or 12 is kept and one at 9 is not.
        // Reversed bounds give an empty list.
        if (place >= APlaceDebut && place <= APlaceFin) resultat.append(n);
    }
    return resultat;
}
