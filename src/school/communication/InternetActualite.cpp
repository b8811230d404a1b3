#include "school/communication/InternetActualite.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInternetActualite_Base::TXiInternetActualite_Base(TXiInternetCategorie &ACategories,
                                                     TXiPersonnel &, TXiProfesseur &)
    : TXiClientServeur(u"TXiInternetActualite"_s), FCategories(ACategories) {
    FIndexPublication = CreerIndex(false, {u"DateDePublicationDebut"_s, u"DateDePublicationFin"_s});
    FIndexCategorie = CreerIndex(false, {u"NumeroCategorie"_s});
    FIndexAuteur = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexCategorie);
    Referencements().ProposerIndex(*FIndexAuteur);
}

void TXiInternetActualite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCategorie"_s}, &FCategories, false);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Personnel, GIA_Professeur});
}

bool TXiInternetActualite::EstReponseAnonyme(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInternetActualite::ReponseAnonyme);
}

TCardinalDynArray TXiInternetActualite::ActualitesDeCategorie(uint32_t ACategorie) const {
    return NumerosDeChamp(*FIndexCategorie, &TypeInternetActualite::NumeroCategorie, ACategorie);
}

TCardinalDynArray TXiInternetActualite::ActualitesDAuteur(uint32_t AAuteur,
                                                          TypeGenreIndividuAuteur AGenre) const {
    TypeInternetActualite cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AAuteur;
    return FIndexAuteur->NumerosDeCle(&cle);
}
