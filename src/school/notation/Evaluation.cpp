/*
 * Stores evaluations and finds them by GUID, service, author, resource, subject, level, period or
 * validation date. The constructor builds the indexes and DeclarerReferencements links the number
 * fields to their tables; most searches then fill a key and query one index. An evaluation may
 * carry its own class or group or take it from its service, so the class and group searches join
 * both paths and the resource readers choose between them. Defaults come in two forms, one of
 * which also draws a GUID.
 */
#include "school/notation/Evaluation.h"

#include "core/crypto/FabriqueGuid.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeEval = TypeEvaluation;

TXiEvaluation_Base::TXiEvaluation_Base(TXiClasse &AClasses, TXiFichierExterne &AFichiers,
                                       TXiGroupe &AGroupes, TXiMatiere &AMatieres,
                                       TXiNiveauDAcquisition &ANiveaux,
                                       TXiPeriodeNotation &APeriodes, TXiPersonnel &APersonnels,
                                       TXiProfesseur &AProfesseurs, TXiService &AServices)
    : TXiClientServeur(u"TXiEvaluation"_s), FClasses(AClasses), FFichiers(AFichiers),
      FGroupes(AGroupes), FMatieres(AMatieres), FNiveaux(ANiveaux), FPeriodes(APeriodes),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FServices(AServices) {
    FIndexGUID = CreerIndex(true, {u"IdentifiantGUID"_s});
    FIndexServiceLibelle = CreerIndex(false, {u"NumeroService"_s, u"Libelle"_s});
    FIndexExtraitServiceLibelle =
        CreerIndex(false, {u"!EstExtrait"_s, u"NumeroService"_s, u"Libelle"_s});
    FIndexAuteurLibelle =
        CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s, u"Libelle"_s});
    FIndexRessource = CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexFichier = CreerIndex(false, {u"NumeroFichierExterneDocJoint"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNivAcqParDefaut"_s});
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"_s});
    // The GUID and extract indexes stay out of this list: neither starts with a field that takes
    // part in a declared reference.
    for (auto *i : {FIndexServiceLibelle, FIndexAuteurLibelle, FIndexRessource, FIndexFichier,
                    FIndexMatiere, FIndexNiveau, FIndexPeriode})
        Referencements().ProposerIndex(*i);
}

void TXiEvaluation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument follows the record's rules: true for fields where 0 means none, false for
    // the required period.
    DeclarerReferencement({u"NumeroFichierExterneDocJoint"_s}, &FFichiers, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroNivAcqParDefaut"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, true);
    // The target table depends on GenreRessource. A number of 0 is accepted here because the
    // evaluation then takes its resource from the service.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, true);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, false,
                            {GIA_Personnel, GIA_Professeur});
}

void TXiEvaluation::ValeursParDefautDe(TypeEval &ARecord) const {
    // Starts from the reading defaults and adds only the GUID, so a default changed there applies
    // to new evaluations too.
    ValeursParDefautLectureDe(ARecord);
    ARecord.IdentifiantGUID = TKvFactoryGUID::NouveauGUID();
}

void TXiEvaluation::ValeursParDefautLectureDe(TypeEval &ARecord) const {
    // The call must stay qualified. An unqualified one would dispatch to this class's
    // ValeursParDefautDe, which calls this method again without end.
    TXiEvaluation_Base::ValeursParDefautDe(ARecord);
    ARecord.GenreIndividu = GIA_Professeur;
    ARecord.GenreRessource = TypeGenreRessource::Classe;
    ARecord.EstExtrait = true;
    ARecord.Coefficient = 1;
}

uint32_t TXiEvaluation::NumeroEvaluationDeGUID(const TGUID &AGUID) const {
    return NumeroDeChamp(*FIndexGUID, &TypeEval::IdentifiantGUID, AGUID);
}

void TXiEvaluation::RendreGUIDUnique(uint32_t AIgnoree, TypeEval &ARecord) const {
    // Each pass looks up the GUID just drawn and stops once it is free or belongs to AIgnoree.
    // When evaluation 12 is checked with AIgnoree 12, finding 12 keeps its GUID, while finding 7
    // draws another.
    for (uint32_t n = NumeroEvaluationDeGUID(ARecord.IdentifiantGUID); n != 0 && n != AIgnoree;
         n = NumeroEvaluationDeGUID(ARecord.IdentifiantGUID))
        ARecord.IdentifiantGUID = TKvFactoryGUID::NouveauGUID();
}

TCardinalDynArray TXiEvaluation::EvaluationsDeLaRessource(uint32_t ARessource,
                                                          TypeGenreRessource AGenre) const {
    TypeEval cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return FIndexRessource->NumerosDeCle(&cle);
}

TCardinalDynArray TXiEvaluation::EvaluationsDeLaMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeEval::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiEvaluation::EvaluationsDuNiveauDAcquisition(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeEval::NumeroNivAcqParDefaut, ANiveau);
}

TCardinalDynArray TXiEvaluation::EvaluationsDeLaPeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeEval::NumeroPeriodeNotation, APeriode);
}

TCardinalDynArray TXiEvaluation::EvaluationsDeLAuteur(uint32_t AAuteur,
                                                      TypeGenreIndividuAuteur AGenre) const {
    TypeEval cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AAuteur;
    // Genre and number are compared together, since a staff member and a teacher may have the same
    // number. The label, third column of the index, is left out of the match and orders the
    // result.
    return FIndexAuteurLibelle->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiEvaluation::EvaluationsDuService(uint32_t AService) const {
    // Only the service column is compared; the label column that follows it sorts the evaluations.
    return NumerosDeChamp(*FIndexServiceLibelle, &TypeEval::NumeroService, AService, 1);
}

TypeEnsembleCardinal TXiEvaluation::EvaluationsDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r(EvaluationsDeLaRessource(AClasse, TypeGenreRessource::Classe));
    // An evaluation can name the class itself and also belong to one of its services, so both
    // paths may meet the same one. The service path does not look at the evaluation's own
    // resource.
    for (const uint32_t service : FServices.ServicesDeLaClasse(AClasse, true))
        r.AddNotSorted(EvaluationsDuService(service));
    return r;
}

TypeEnsembleCardinal TXiEvaluation::EvaluationsDuGroupe(uint32_t AGroupe) const {
    TypeEnsembleCardinal r(EvaluationsDeLaRessource(AGroupe, TypeGenreRessource::Groupe));
    for (const uint32_t service : FServices.ServicesDuGroupe(AGroupe, true))
        r.AddNotSorted(EvaluationsDuService(service));
    return r;
}

TCardinalDynArray TXiEvaluation::EvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) const {
    TCardinalDynArray r;
    // No index covers DateValidation, so every evaluation is read. Bounds given in reverse order
    // match nothing.
    for (const uint32_t n : TousLesNumeros())
        if (const TDateTime date = Get(n)->DateValidation; ADebut <= date && date <= AFin)
            r.append(n);
    std::sort(r.begin(), r.end());
    return r;
}

int32_t TXiEvaluation::NombreEvaluationsAvecDocJoint() const {
    TypeEval cle{};
    // The blank key has file number 0, which means no attachment, so those evaluations are
    // subtracted from the total. With 40 evaluations of which 28 have no file, the result is 12.
    return NombreArticles() - FIndexFichier->NombreDeCle(&cle);
}

bool TXiEvaluation::RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource &AGenre,
                                           uint32_t &ANumero) const {
    // Both outputs are set before the lookup, so a missing evaluation still leaves them defined.
    AGenre = TypeGenreRessource::Classe;
    ANumero = 0;
    const TypeEval *eval = Get(AEvaluation);
    if (!eval) return false;
    // The evaluation's own resource takes priority; the service is consulted only when the number
    // is 0.
    if (eval->NumeroRessource != 0) {
        AGenre = eval->GenreRessource;
        ANumero = eval->NumeroRessource;
        return true;
    }
    return FServices.RessourceDuService(eval->NumeroService, AGenre, ANumero);
}

uint32_t TXiEvaluation::RessourceDAuteur(uint32_t AEvaluation, TypeGenreRessource AGenre) const {
    const TypeEval *eval = Get(AEvaluation);
    if (!eval) return 0;
    // A staff member's evaluation answers only for the genre it carries: asked for its group when
    // it was given to a class, it falls through to the next test and returns 0.
    if (eval->GenreIndividu == GIA_Personnel && eval->GenreRessource == AGenre)
        return eval->NumeroRessource;
    if (eval->GenreIndividu != GIA_Professeur) return 0;
    // For a teacher the service alone decides, even if the evaluation has a resource of its own.
    // RessourceDeLEvaluation can therefore give a different answer.
    return AGenre == TypeGenreRessource::Classe ? FServices.NumeroClasse(eval->NumeroService)
                                                : FServices.NumeroGroupe(eval->NumeroService);
}

uint32_t TXiEvaluation::NumeroClasse(uint32_t AEvaluation) const {
    return RessourceDAuteur(AEvaluation, TypeGenreRessource::Classe);
}

uint32_t TXiEvaluation::NumeroGroupe(uint32_t AEvaluation) const {
    return RessourceDAuteur(AEvaluation, TypeGenreRessource::Groupe);
}

bool TXiEvaluation::Auteur(uint32_t AEvaluation, TypeGenreIndividuAuteur &AGenre,
                           uint32_t &ANumero) const {
    const TypeEval *eval = Get(AEvaluation);
    AGenre = eval ? eval->GenreIndividu : GIA_Professeur;
    ANumero = eval ? eval->NumeroIndividu : 0;
    return ANumero != 0;
}

bool TXiEvaluation::EstDUnPersonnel(uint32_t AEvaluation) const {
    const TypeEval *eval = Get(AEvaluation);
    return eval && eval->GenreIndividu == GIA_Personnel;
}

int32_t TXiEvaluation::Coefficient(uint32_t AEvaluation) const {
    // A result of 0 does not prove that the evaluation is missing, as the field itself may hold 0;
    // new evaluations start at 1.
    return ChampOu(Get(AEvaluation), &TypeEval::Coefficient);
}

uint32_t TXiEvaluation::NumeroService(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::NumeroService);
}

TDateTime TXiEvaluation::DateValidation(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::DateValidation);
}

uint32_t TXiEvaluation::NumeroIndividu(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::NumeroIndividu);
}

uint32_t TXiEvaluation::NumeroPeriodeNotation(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::NumeroPeriodeNotation);
}

uint32_t TXiEvaluation::NumeroFichierExterneDocJoint(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::NumeroFichierExterneDocJoint);
}
