/*
 * Links classes, parts and groups to the GEP divisions and groups held in separate tables, reading
 * them at each call and keeping nothing. The central path starts at CompterClassesRattachement,
 * which counts today's pupils by class of attachment; ClassesRattachementDeRessource keeps the
 * classes, DivisionsGEPDeRessource turns them into divisions, and CorrespondanceGroupeGEP compares
 * those with a GEP group. Other queries select rows by establishment, count the pupils of a
 * division or go back from a GEP group to classes.
 */
#include "school/requetes/RequetesStructuresGEP.h"

#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"
#include "core/systeme/Path.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/EleveGEP.h"
#include "school/eleves/MEFGEP.h"
#include "school/eleves/MEFStat4GEP.h"
#include "school/eleves/RelationGroupeEleveGEP.h"
#include "school/enseignements/RelationDivisionMEFGEP.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/personnels/RelationProfesseurGEPDisciplineGEP.h"
#include "school/requetes/RequetesEleve.h"
#include "school/tables/TableEcole.h"
#include "school/types/GAEV.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

TAV_RESSOURCE(RequetesStructuresGEP, RS_RessourceElevesAttendue, "Ressource élèves attendue")

namespace {
// Midnight of the current day, so that a date set to today does not compare as past.
TDateTime Aujourdhui() { return std::floor(Maintenant()); }
} // namespace

int32_t TRequetesStructuresGEP::EffectifDivisionGEP(uint32_t ADivisionGEP,
                                                    uint32_t AGroupeGEP) const {
    const TypeDivisionGEP *division = FDivisions.Get(ADivisionGEP);
    if (!division || !division->Partie) return 0;
    // A stored Effectif wins over a count. A division with 24 answers 24 whatever the group; with
    // 0, the pupils are counted if a group is given, and the answer stays 0 if not.
    if (division->Effectif != 0 || AGroupeGEP == 0) return int32_t(division->Effectif);
    return int32_t(ElevesGEPDePartieDivision(ADivisionGEP, AGroupeGEP).size());
}

TCardinalDynArray TRequetesStructuresGEP::ElevesGEPDePartieDivision(uint32_t ADivisionGEP,
                                                                    uint32_t AGroupeGEP) const {
    TCardinalDynArray r;
    const TypeDivisionGEP *division = FDivisions.Get(ADivisionGEP);
    if (!division || !division->Partie || AGroupeGEP == 0) return r;
    // Pupil rows are compared by class division, not by the part, so the part is first turned into
    // its class division.
    const uint32_t classe = FGroupesDivisions.ClasseDeDivision(ADivisionGEP);
    const TDateTime aujourdhui = Aujourdhui();
    for (const uint32_t n : FGroupesEleves.ElevesDeGroupeGEP(AGroupeGEP)) {
        const TypeEleveGEP *eleve = FEleves.Get(n);
        if (!eleve || eleve->NumeroDivision != classe) continue;
        // A date of 0 means no departure, and a pupil leaving today still counts.
        if (eleve->DateSortieEtablissement != 0 && eleve->DateSortieEtablissement < aujourdhui)
            continue;
        r.append(n);
    }
    // EffectifDivisionGEP uses the size as a head count, so a pupil listed twice must be reduced
    // to one.
    TrierSansDoublons(r);
    return r;
}

uint32_t TRequetesStructuresGEP::CiviliteDeProfesseurGEP(uint32_t AProfesseurGEP) const {
    const TypeProfesseurGEP *professeur = FProfesseurs.Get(AProfesseurGEP);
    if (!professeur || professeur->Sexe == 0) return 0;
    // 0 has already returned; 1 and 2 have their own civility and every other value takes the
    // third.
    const TypeOrigineCreationCivilite origine = professeur->Sexe == 1   ? OCC_Pre_Monsieur
                                                : professeur->Sexe == 2 ? OCC_Pre_Madame
                                                                        : OCC_Pre_Mademoiselle;
    return FCivilites.CivilitePredefinie(origine);
}

TCardinalDynArray TRequetesStructuresGEP::MEFGEPDeEtablissement(uint32_t AEtablissement) const {
    TCardinalDynArray r;
    for (const uint32_t mef : FMEFs.TousLesNumeros()) {
        const TCardinalDynArray divisions = FDivisionsMEF.DivisionsDuMEF(mef);
        // True for an empty list, so a MEF without divisions is retained for every establishment.
        // A division that cannot be read does not exclude it either, but one division of another
        // establishment does.
        if (std::all_of(divisions.begin(), divisions.end(), [&](uint32_t ADivision) {
                const TypeDivisionGEP *d = FDivisions.Get(ADivision);
                return !d || d->NumeroEtablissementBase == AEtablissement;
            }))
            r.append(mef);
    }
    return r;
}

TCardinalDynArray
TRequetesStructuresGEP::MEFStat4GEPDeEtablissement(uint32_t AEtablissement) const {
    const TypeEnsembleCardinal mefs(MEFGEPDeEtablissement(AEtablissement));
    TCardinalDynArray r;
    for (const uint32_t code : FMEFStat4.TousLesNumeros()) {
        const TCardinalDynArray deCode = FMEFs.MEFGEPDeMEFStat4(code);
        // Here too an empty list passes: a code without MEF is retained. Otherwise all its MEF
        // must be in the set, so a single one outside it removes the code.
        if (std::all_of(deCode.begin(), deCode.end(),
                        [&](uint32_t AMEF) { return mefs.Contains(AMEF); }))
            r.append(code);
    }
    return r;
}

uint32_t TRequetesStructuresGEP::ClasseDeRessource(TypeGenreRessource AGenre,
                                                   uint32_t ANumero) const {
    if (AGenre == TypeGenreRessource::Classe) return ANumero;
    if (AGenre == TypeGenreRessource::PartieDivision) return FParties.GetNumeroClasse(ANumero);
    return 0;
}

void TRequetesStructuresGEP::CompterClassesRattachement(
    TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AEtablissement,
    TypeDictionnaireClassesRattachement &ADictionnaire) const {
    ADictionnaire.clear();
    const uint32_t classe = ClasseDeRessource(AGenre, ANumero);
    if (!FClasses.Get(classe)) return;
    const uint32_t etablissement =
        AEtablissement != 0 ? AEtablissement : FClasses.GetNumeroEtablissementBase(classe);
    // Attachments matter only for a class without its own division that has a pupil partition. For
    // others the dictionary stays empty, which is what sends CorrespondanceGroupeGEP to the
    // class's own division.
    if (FClasses.GetNumeroDivisionGEP(classe) != 0 || !FPartitions.ExistePartitionEleve(classe))
        return;
    const TDateTime aujourdhui = Aujourdhui();
    for (const uint32_t eleve : FRequetesEleve.ElevesDeRessourceEntreDates(
             AGenre, ANumero, aujourdhui, aujourdhui, GAEV_Forcer)) {
        const uint32_t rattachement = FRattachements.ClasseALaDate(eleve, aujourdhui);
        // Pupils without attachment today, or attached to a class of another establishment, are
        // not counted. Five pupils attached to class 11 and two to class 14 give 5 for 11 and 2
        // for 14.
        if (rattachement != 0 && FClasses.GetNumeroEtablissementBase(rattachement) == etablissement)
            ++ADictionnaire[rattachement];
    }
}

TCardinalDynArray
TRequetesStructuresGEP::ClassesRattachementDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       uint32_t AEtablissement) const {
    TypeDictionnaireClassesRattachement dictionnaire;
    CompterClassesRattachement(AGenre, ANumero, AEtablissement, dictionnaire);
    TCardinalDynArray r;
    for (const auto &[classe, nombre] : dictionnaire) r.append(classe);
    return r;
}

TCardinalDynArray
TRequetesStructuresGEP::ClassesRattachementDeClasse(uint32_t AClasse,
                                                    uint32_t AEtablissement) const {
    return ClassesRattachementDeRessource(TypeGenreRessource::Classe, AClasse, AEtablissement);
}

TCardinalDynArray TRequetesStructuresGEP::DivisionsGEPDeRessource(TypeGenreRessource AGenre,
                                                                  uint32_t ANumero,
                                                                  uint32_t AEtablissement) const {
    // A class without division is dropped. Two classes with the same division give it twice, which
    // CorrespondanceGroupeGEP removes by building a set.
    TCardinalDynArray r;
    for (const uint32_t classe : ClassesRattachementDeRessource(AGenre, ANumero, AEtablissement))
        if (const uint32_t division = FClasses.GetNumeroDivisionGEP(classe)) r.append(division);
    return r;
}

TCardinalDynArray TRequetesStructuresGEP::DivisionsGEPDeClasse(uint32_t AClasse,
                                                               uint32_t AEtablissement) const {
    return DivisionsGEPDeRessource(TypeGenreRessource::Classe, AClasse, AEtablissement);
}

TCardinalDynArray
TRequetesStructuresGEP::DisciplinesGEPDeEtablissement(uint32_t AEtablissement) const {
    TCardinalDynArray r;
    for (const uint32_t discipline : FDisciplines.TousLesNumeros()) {
        const TCardinalDynArray professeurs =
            FProfesseursDisciplines.ProfesseursDeDiscipline(discipline);
        // A discipline without teachers passes as well; a single teacher of another establishment
        // excludes it.
        if (std::all_of(professeurs.begin(), professeurs.end(), [&](uint32_t AProfesseur) {
                const TypeProfesseurGEP *p = FProfesseurs.Get(AProfesseur);
                return !p || p->NumeroEtablissementBase == AEtablissement;
            }))
            r.append(discipline);
    }
    return r;
}

bool TRequetesStructuresGEP::CorrespondanceGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP,
                                                     TypeCorrespondancePartiesGEP &AParties) const {
    AParties.clear();
    TypeEnsembleCardinal rencontrees, ambigues;
    std::vector<std::pair<TypeGenreRessourceEtNumero, TypeEnsembleCardinal>> parComposante;
    for (const TypeGenreRessourceEtNumero &composante :
         FComposantes.ListeComposantesDuGroupe(AGroupe)) {
        TypeEnsembleCardinal divisions(
            DivisionsGEPDeRessource(composante.Genre, composante.Numero, 0));
        // Divisions reached through attachments are marked ambiguous at once: they take part in
        // the comparison of sets but never pair a part.
        ambigues.Add(divisions);
        if (divisions.IsEmpty()) {
            // With no attachment, only a class or a part has a division to fall back on; any other
            // genre is refused by an exception.
            if (composante.Genre != TypeGenreRessource::Classe &&
                composante.Genre != TypeGenreRessource::PartieDivision)
                throw EArgumentException(ChargerChaineRessourceTraduite(
                    RequetesStructuresGEP_RS_RessourceElevesAttendue));
            const uint32_t division = FClasses.GetNumeroDivisionGEP(
                ClasseDeRessource(composante.Genre, composante.Numero));
            if (division == 0) return false;
            divisions = TypeEnsembleCardinal{division};
        }
        // The test runs before the divisions join rencontrees, otherwise each would find itself.
        // If two components both give division 5, the second marks it ambiguous.
        for (const uint32_t d : divisions)
            if (rencontrees.Contains(d)) ambigues.Add(d);
        rencontrees.Add(divisions);
        parComposante.emplace_back(composante, divisions);
    }
    TypeEnsembleCardinal classesGEP;
    FGroupesDivisions.ClassesDesComposantesDeGroupe(classesGEP, AGroupeGEP);
    // The sets must be equal both ways: divisions 5 and 7 do not correspond to a GEP group on 5
    // alone, nor the reverse.
    if (!(rencontrees == classesGEP)) return false;

    TypeEnsembleCardinal composantesGEP;
    FGroupesDivisions.DivisionsComposantesDeGroupe(composantesGEP, AGroupeGEP);
    for (const auto &[composante, divisions] : parComposante) {
        if (divisions.Count() != 1 || ambigues.Contains(divisions[0])) continue;
        for (const uint32_t d : composantesGEP) {
            if (FGroupesDivisions.ClasseDeDivision(d) != divisions[0]) continue;
            if (composante.Genre == TypeGenreRessource::PartieDivision) {
                const TypePartieDeClasse *partie = FParties.Get(composante.Numero);
                // A part already tied to a different division is not paired; one tied to none or
                // to d is.
                if (partie && (partie->NumeroDivisionGEP == 0 || partie->NumeroDivisionGEP == d))
                    AParties[composante.Numero] = d;
            }
            break;
        }
    }
    // True rests on the sets alone, so AParties may be empty or cover only some of the parts.
    return true;
}

bool TRequetesStructuresGEP::GroupeCorrespondAGroupeGEP(uint32_t AGroupe,
                                                        uint32_t AGroupeGEP) const {
    TypeCorrespondancePartiesGEP parties;
    return CorrespondanceGroupeGEP(AGroupe, AGroupeGEP, parties);
}

TCardinalDynArray TRequetesStructuresGEP::ClassesDeGroupeGEP(uint32_t AGroupeGEP,
                                                             bool &AUnique) const {
    // AUnique turns false as soon as one component leads to no class or to several, and that
    // component adds nothing. A group without components gives an empty list with AUnique still
    // true.
    AUnique = true;
    TypeEnsembleCardinal composantes;
    FGroupesDivisions.DivisionsComposantesDeGroupe(composantes, AGroupeGEP);
    TCardinalDynArray r;
    for (const uint32_t d : composantes) {
        // A component without class division names no class (not every class without one).
        const uint32_t division = FGroupesDivisions.ClasseDeDivision(d);
        const TCardinalDynArray classes =
            division != 0 ? FClasses.ClassesAvecNumeroDivisionGEP(division) : TCardinalDynArray{};
        if (classes.size() == 1)
            r.append(classes.first());
        else
            AUnique = false;
    }
    TrierSansDoublons(r);
    return r;
}
