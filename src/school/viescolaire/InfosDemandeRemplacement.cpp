/*
 * Keeps the details of replacement requests, each row tying a cancelled lesson, a week and a
 * teacher to a sent letter. The base class owns the indexes and declares the references; the
 * derived class answers the queries through those indexes. One composite index serves both the
 * exact lookup of a row and the listing by cancellation, while letters and teachers have their
 * own.
 */
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeInfos = TypeInfosDemandeRemplacement;

TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base(TXiAnnulationCours &AAnnulations,
                                                                   TXiLettreEnvoyee &ALettres,
                                                                   TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiInfosDemandeRemplacement"_s), FAnnulations(AAnnulations),
      FLettres(ALettres), FProfesseurs(AProfesseurs) {
    // The column order matters: the cancellation comes first so that InfosDeAnnulation can search
    // on it alone.
    FIndexAnnulationSemaineProfesseur =
        CreerIndex(true, {u"NumeroAnnulation"_s, u"SemaineRemplacement"_s, u"NumeroProfesseur"_s});
    FIndexLettre = CreerIndex(false, {u"NumeroLettreEnvoyee"_s});
    // Needed besides the composite index, where the teacher is the last column and cannot be
    // searched by itself.
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
}

void TXiInfosDemandeRemplacement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAnnulation"_s}, &FAnnulations, false);
    DeclarerReferencement({u"NumeroLettreEnvoyee"_s}, &FLettres, true);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

uint32_t TXiInfosDemandeRemplacement::NumeroInfosDemande(uint32_t AAnnulation, uint32_t ASemaine,
                                                         uint32_t AProfesseur) const {
    // All three columns of the key are set, so the lookup targets a single row rather than a
    // group.
    TypeInfos cle{};
    cle.NumeroAnnulation = AAnnulation;
    cle.SemaineRemplacement = ASemaine;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexAnnulationSemaineProfesseur->NumeroDeCle(&cle);
}

TCardinalDynArray TXiInfosDemandeRemplacement::InfosDeAnnulation(uint32_t AAnnulation) const {
    // The 1 limits the comparison to the leading column, so every week and teacher of the
    // cancellation is returned.
    return NumerosDeChamp(*FIndexAnnulationSemaineProfesseur, &TypeInfos::NumeroAnnulation,
                          AAnnulation, 1);
}

TCardinalDynArray TXiInfosDemandeRemplacement::InfosDeLettreEnvoyee(uint32_t ALettre) const {
    return NumerosDeChamp(*FIndexLettre, &TypeInfos::NumeroLettreEnvoyee, ALettre);
}

TCardinalDynArray TXiInfosDemandeRemplacement::InfosDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeInfos::NumeroProfesseur, AProfesseur);
}

TCardinalDynArray
TXiInfosDemandeRemplacement::InfosDeAnnulationSurDomaine(uint32_t AAnnulation,
                                                         TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    // Narrows the cancellation's rows to the weeks in the domain, keeping the index order: with
    // rows for weeks 10, 12 and 15 and a domain of 12 to 20, those of 12 and 15 remain. The
    // numbers come straight from the index, hence GetExistant without a null test.
    for (const uint32_t n : InfosDeAnnulation(AAnnulation))
        if (ADomaine.Contient(GetExistant(n).SemaineRemplacement)) r.push_back(n);
    return r;
}

bool TXiInfosDemandeRemplacement::GetEstProfesseurExclu(uint32_t AInfos) const {
    const TypeInfos *i = Get(AInfos);
    // A missing row answers false, just like a teacher who is not excluded; callers who must tell
    // them apart have to check existence themselves.
    return i && i->EstProfesseurExclu;
}
