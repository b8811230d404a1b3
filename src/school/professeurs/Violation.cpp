/*
 * Holds the violations, each known by an identity that combines a resource, a diagnostic and a
 * subject constraint, and finds them by that identity or by part of it. The look-ups prepare an
 * identity, copy it into one key record owned by the table through Cle, and hand that record to an
 * index. Since the record is shared, a key is good for one search and is replaced by the next.
 */
#include "school/professeurs/Violation.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/professeurs/Professeur.h"

#include <utility>

using namespace Qt::StringLiterals;

TXiViolation_Base::TXiViolation_Base(TXiClasse &AClasses,
                                     TXiContrainteMatiereClasse &AContraintesMatieres,
                                     TXiPartieDeClasse &AParties, TXiProfesseur &AProfesseurs,
                                     TXiSalle &ASalles)
    : TXiClientServeur(u"TXiViolation"_s), FClasses(AClasses),
      FContraintesMatieres(AContraintesMatieres), FParties(AParties), FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
    // Unique on the whole identity, so two violations must differ in at least one of its fields.
    FIndexIdentite = CreerIndex(true, {u"FIdentite"_s});
    FIndexRessourceDiagnostic =
        CreerIndex(false, {u"FIdentite.FGenreRessource"_s, u"FIdentite.FNumeroRessource"_s,
                           u"FIdentite.FDiagnostic"_s});
    FIndexDiagnostic = CreerIndex(false, {u"FIdentite.FDiagnostic"_s});
    FIndexContrainteMatiere = CreerIndex(false, {u"FIdentite.FNumeroContrainteMatiere"_s});
    // The proposed indexes are the two that begin with the columns of the references declared
    // below.
    Referencements().ProposerIndex(*FIndexRessourceDiagnostic);
    Referencements().ProposerIndex(*FIndexContrainteMatiere);
}

void TXiViolation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"FIdentite.FNumeroContrainteMatiere"_s}, &FContraintesMatieres, true);
    // The genre stored beside the number decides which table the resource belongs to.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false,
                                  {u"FIdentite.FNumeroRessource"_s}, u"FIdentite.FGenreRessource"_s,
                                  false);
}

void TXiViolation_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // Each genre is paired with the placeholder of its own table, because the same number under
    // another genre may be a real resource. The values are read anew at each call, and a 0 is
    // skipped below.
    const std::pair<TypeGenreRessource, uint32_t> vides[] = {
        {TypeGenreRessource::Classe, FClasses.NumeroClasseVide()},
        {TypeGenreRessource::PartieDivision, FParties.NumeroPartieParDefaut()},
        {TypeGenreRessource::Professeur, FProfesseurs.NumeroProfesseurVide()},
        {TypeGenreRessource::Salle, FSalles.NumeroSalleVide()}};
    for (const auto &[genre, numero] : vides)
        if (numero != 0)
            DeclarerValeurInterditeParGenre(u"FIdentite.FNumeroRessource"_s, int32_t(genre),
                                            numero);
}

// The whole identity is replaced, so nothing remains from an earlier search. The reference
// returned is to the shared record: use it before calling Cle again, and do not hold two keys at
// once.
const TypeViolation &TXiViolation::Cle(const TypeIdentiteViolation &AIdentite) const {
    FCle->FIdentite = AIdentite;
    return *FCle;
}

uint32_t TXiViolation::NumeroDeIdentite(const TypeIdentiteViolation &AIdentite) const {
    return FIndexIdentite->NumeroDeCle(&Cle(AIdentite));
}

TCardinalDynArray TXiViolation::ViolationsDeRessource(uint32_t ARessource,
                                                      TypeGenreRessource AGenre) const {
    TypeIdentiteViolation identite{};
    identite.FGenreRessource = AGenre;
    identite.FNumeroRessource = ARessource;
    // The 2 keeps genre and number and leaves out the diagnostic, third in the index; comparing
    // all three would return only the violations whose diagnostic equals the zero-initialised one.
    return FIndexRessourceDiagnostic->NumerosDeCle(&Cle(identite), 2);
}

TCardinalDynArray TXiViolation::ViolationsDeContrainteMatiere(uint32_t AContrainte) const {
    TypeIdentiteViolation identite{};
    identite.FNumeroContrainteMatiere = AContrainte;
    // The constraint is the only field of this index, so the other identity fields, left at zero,
    // do not narrow the result.
    return FIndexContrainteMatiere->NumerosDeCle(&Cle(identite), 1);
}
