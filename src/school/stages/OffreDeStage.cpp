/*
 * Stores the internship offers of companies and finds them by company, subject or type of
 * internship. The base class creates the indexes and declares the references to other tables; the
 * derived class's list queries then each search an index that leads with the column they filter
 * on. Whether a company has an offer to show combines this table's published rows with the
 * company's own willingness to take trainees.
 */
#include "school/stages/OffreDeStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiOffreDeStage_Base::TXiOffreDeStage_Base(TXiEntreprise &AEntreprises,
                                           TXiMaitreDeStage &AMaitresDeStage,
                                           TXiProfesseur &AProfesseurs, TXiSujetDeStage &ASujets,
                                           TXiTypeDeStage &ATypes)
    : TXiClientServeur(u"TXiOffreDeStage"_s), FEntreprises(AEntreprises),
      FMaitresDeStage(AMaitresDeStage), FProfesseurs(AProfesseurs), FSujets(ASujets),
      FTypes(ATypes) {
    FIndexEntrepriseTypePublication =
        CreerIndex(false, {u"NumeroEntreprise"_s, u"NumeroTypeDeStage"_s, u"PublicationWeb"_s});
    FIndexEntreprisePublication = CreerIndex(false, {u"NumeroEntreprise"_s, u"PublicationWeb"_s});
    FIndexTypeEntreprise = CreerIndex(false, {u"NumeroTypeDeStage"_s, u"NumeroEntreprise"_s});
    FIndexTypePublication = CreerIndex(false, {u"NumeroTypeDeStage"_s, u"PublicationWeb"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexSujet = CreerIndex(false, {u"NumeroSujetDeStage"_s});
    // The four proposed indexes lead with the company, the type, the author's genre and number,
    // and the subject, which are the references declared below.
    for (auto *index :
         {FIndexEntreprisePublication, FIndexTypeEntreprise, FIndexIndividu, FIndexSujet})
        Referencements().ProposerIndex(*index);
}

void TXiOffreDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEntreprise"_s}, &FEntreprises, false);
    // The subject may be 0, hence true, whereas the company and the type are mandatory.
    DeclarerReferencement({u"NumeroSujetDeStage"_s}, &FSujets, true);
    DeclarerReferencement({u"NumeroTypeDeStage"_s}, &FTypes, false);
    // The author's number has a meaning just together with the genre, which selects one of the
    // three kinds of author listed.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Administratif, GIA_Professeur, GIA_MaitreDeStage});
}

void TXiOffreDeStage::ValeursParDefautDe(TypeOffreDeStage &ARecord) const {
    // Clearing comes first, or it would wipe the two defaults set after it.
    ViderArticle(&ARecord);
    ARecord.Nombre = 1;
    ARecord.PublicationWeb = true;
}

TCardinalDynArray TXiOffreDeStage::OffresDeEntreprise(uint32_t AEntreprise) const {
    // Matching the first column alone returns published and unpublished offers, grouped by
    // PublicationWeb.
    return NumerosDeChamp(*FIndexEntreprisePublication, &TypeOffreDeStage::NumeroEntreprise,
                          AEntreprise, 1);
}

TCardinalDynArray TXiOffreDeStage::OffresDeSujet(uint32_t ASujet) const {
    return NumerosDeChamp(*FIndexSujet, &TypeOffreDeStage::NumeroSujetDeStage, ASujet);
}

TCardinalDynArray TXiOffreDeStage::OffresDeTypeDeStage(uint32_t AType) const {
    return NumerosDeChamp(*FIndexTypeEntreprise, &TypeOffreDeStage::NumeroTypeDeStage, AType, 1);
}

TCardinalDynArray TXiOffreDeStage::OffresPublieesDeEntreprise(uint32_t AEntreprise) const {
    TypeOffreDeStage cle{};
    cle.NumeroEntreprise = AEntreprise;
    cle.PublicationWeb = true;
    // Here both index columns are compared, so unpublished offers are left out by the search
    // itself.
    return FIndexEntreprisePublication->NumerosDeCle(&cle);
}

int32_t TXiOffreDeStage::GetNombre(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeOffreDeStage::Nombre);
}

bool TXiOffreDeStage::EstPublieeWeb(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeOffreDeStage::PublicationWeb);
}

bool TXiOffreDeStage::EntrepriseAOffrePubliee(uint32_t AEntreprise) const {
    // The offers are searched just when the company accepts trainees.
    return FEntreprises.AccepteStagiaires(AEntreprise) &&
           !OffresPublieesDeEntreprise(AEntreprise).isEmpty();
}
