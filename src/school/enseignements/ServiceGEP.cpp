/*
 * Builds the table of teaching services: its indexes, its links to the tables it points into, and
 * the lookups that read it. The base constructor creates the indexes and offers some of them to
 * the reference layer, and DeclarerReferencements then ties the number columns to their target
 * tables. The queries never scan rows. Each one fills in a key or a single field value and asks
 * the index whose leading columns match it, so the column order chosen in the constructor decides
 * which queries can be answered.
 */
#include "school/enseignements/ServiceGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiServiceGEP_Base::TXiServiceGEP_Base(TXiClientServeur_ &ADisciplines,
                                       TXiClientServeur_ &AEtablissements, TXiClientServeur_ &,
                                       TXiClientServeur_ &AMatieres, TXiClientServeur_ &AModalites,
                                       TXiClientServeur_ &AProfesseurs)
    : TXiClientServeur(u"TXiServiceGEP"_s), FDisciplines(ADisciplines),
      FEtablissements(AEtablissements), FMatieres(AMatieres), FModalites(AModalites),
      FProfesseurs(AProfesseurs) {
    // NumeroMatiere leads here so that a search on the subject alone can use this index, with
    // genre and group ordering the rows inside a subject.
    FIndexMatiereGroupe =
        CreerIndex(false, {u"NumeroMatiere"_s, u"GenreGroupe"_s, u"NumeroGroupe"_s});
    // The unique key of a service, made of seven columns. Two rows that differ only in
    // ModaliteDElection are two services, while two rows that differ only in Matricule, discipline
    // or durations collide.
    FIndexCle = CreerIndex(true, {u"NumeroEtablissement"_s, u"NumeroProfesseur"_s, u"GenreGroupe"_s,
                                  u"NumeroGroupe"_s, u"NumeroMatiere"_s, u"NumeroModalite"_s,
                                  u"ModaliteDElection"_s});
    FIndexEtablissementMatricule = CreerIndex(false, {u"NumeroEtablissement"_s, u"Matricule"_s});
    FIndexMatiereModaliteGroupe =
        CreerIndex(false, {u"NumeroMatiere"_s, u"NumeroModalite"_s, u"GenreGroupe"_s,
                           u"NumeroGroupe"_s, u"ModaliteDElection"_s});
    FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"_s});
    FIndexGroupe = CreerIndex(false, {u"GenreGroupe"_s, u"NumeroGroupe"_s});
    FIndexModalite = CreerIndex(false, {u"NumeroModalite"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    // One index is offered per declared reference, and each starts with the column or columns of
    // that reference: subject, establishment, discipline, genre with group, modality, teacher. A
    // new reference column needs an index that leads with it to be served the same way.
    for (auto *index : {FIndexMatiereGroupe, FIndexEtablissementMatricule, FIndexDiscipline,
                        FIndexGroupe, FIndexModalite, FIndexProfesseur})
        Referencements().ProposerIndex(*index);
}

void TXiServiceGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is true for the discipline and the teacher, the two columns where 0 is
    // allowed, and false for the establishment, subject and modality.
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroModalite"_s}, &FModalites, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, true);
    // NumeroGroupe has no fixed target: GenreGroupe selects, row by row, the table it refers to.
    DeclarerReferencementParGenre(InfoType<TypeGenreGroupeServiceGEP>(), false, {u"NumeroGroupe"_s},
                                  u"GenreGroupe"_s, false);
}

uint32_t TXiServiceGEP::NumeroServiceGEP(uint32_t AEtablissement, uint32_t AProfesseur,
                                         TypeGenreGroupeServiceGEP AGenreGroupe, uint32_t AGroupe,
                                         uint32_t AMatiere, uint32_t AModalite,
                                         TypeModaliteDElection AModaliteDElection) const {
    // Only the seven columns of FIndexCle are filled in. The other fields stay zeroed, which is
    // harmless because that index does not compare them.
    TypeServiceGEP cle{};
    cle.NumeroEtablissement = AEtablissement;
    cle.NumeroProfesseur = AProfesseur;
    cle.GenreGroupe = AGenreGroupe;
    cle.NumeroGroupe = AGroupe;
    cle.NumeroMatiere = AMatiere;
    cle.NumeroModalite = AModalite;
    cle.ModaliteDElection = AModaliteDElection;
    return FIndexCle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiServiceGEP::ServicesDeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDiscipline, &TypeServiceGEP::NumeroDiscipline, ADiscipline);
}

TCardinalDynArray TXiServiceGEP::ServicesDeEtablissement(uint32_t AEtablissement) const {
    // The trailing 1 limits the comparison to the first column, so Matricule plays no part in the
    // match. Lookups on single-column indexes leave it out.
    return NumerosDeChamp(*FIndexEtablissementMatricule, &TypeServiceGEP::NumeroEtablissement,
                          AEtablissement, 1);
}

TCardinalDynArray TXiServiceGEP::ServicesDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereGroupe, &TypeServiceGEP::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiServiceGEP::ServicesDeModalite(uint32_t AModalite) const {
    return NumerosDeChamp(*FIndexModalite, &TypeServiceGEP::NumeroModalite, AModalite);
}

TCardinalDynArray TXiServiceGEP::ServicesDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeServiceGEP::NumeroProfesseur, AProfesseur);
}

TCardinalDynArray TXiServiceGEP::ServicesDeGroupeGEP(uint32_t AGroupe) const {
    TypeServiceGEP cle{};
    // The genre has to be set along with the number: division 5 and group 5 share the same
    // NumeroGroupe and are told apart by GenreGroupe alone.
    cle.GenreGroupe = EstUnGroupeGEP;
    cle.NumeroGroupe = AGroupe;
    return FIndexGroupe->NumerosDeCle(&cle);
}

TCardinalDynArray TXiServiceGEP::ServicesDeDivisionGEP(uint32_t ADivision) const {
    TypeServiceGEP cle{};
    cle.GenreGroupe = EstUneDivisionGEP;
    cle.NumeroGroupe = ADivision;
    return FIndexGroupe->NumerosDeCle(&cle);
}

uint32_t TXiServiceGEP::DisciplineDeMatiere(uint32_t AMatiere) const {
    const uint32_t n =
        NumeroDeChamp(*FIndexMatiereGroupe, &TypeServiceGEP::NumeroMatiere, AMatiere, 1);
    // The first service is the first in index order, by genre and then group number. Its
    // discipline is returned as it stands, so 0 also comes back when that service has none, even
    // if a later service of the subject has one.
    return ChampOu(Get(n), &TypeServiceGEP::NumeroDiscipline);
}
