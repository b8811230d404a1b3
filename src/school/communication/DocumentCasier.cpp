#include "school/communication/DocumentCasier.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/FichierExterne.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_DocumentCasier, DC_GenreNonAdmis,
              "Le déposant ou le modifiant d'un document de casier n'est pas d'un genre admis.")

TXiDocumentCasier_Base::TXiDocumentCasier_Base(TXiFichierExterne &AFichiers, TXiMatiere &AMatieres,
                                               TXiPersonnel &APersonnels,
                                               TXiPersonnelHistorique &APersonnelsHisto,
                                               TXiProfesseur &AProfesseurs,
                                               TXiProfesseurHistorique &AProfesseursHisto)
    : TXiClientServeur(u"TXiDocumentCasier"_s), FFichiers(AFichiers), FMatieres(AMatieres),
      FPersonnels(APersonnels), FPersonnelsHisto(APersonnelsHisto), FProfesseurs(AProfesseurs),
      FProfesseursHisto(AProfesseursHisto) {
    FIndexGenreDepositaireDate =
        CreerIndex(false, {u"GenreDocument"_s, u"GenreDepositaire"_s, u"NumeroDepositaire"_s,
                           u"Date"_s, u"LienExterne.LibellePublie"_s});
    FIndexGenreDepositaireLibelle =
        CreerIndex(false, {u"GenreDocument"_s, u"GenreDepositaire"_s, u"NumeroDepositaire"_s,
                           u"LienExterne.LibellePublie"_s, u"NumeroMatiere"_s});
    FIndexFichier = CreerIndex(false, {u"LienExterne.NumeroFichierExterne"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexDepositaire = CreerIndex(false, {u"GenreDepositaire"_s, u"NumeroDepositaire"_s});
    FIndexModifiant = CreerIndex(false, {u"GenreModifiant"_s, u"NumeroModifiant"_s});
    Referencements().ProposerIndex(*FIndexFichier);
    Referencements().ProposerIndex(*FIndexMatiere);
    Referencements().ProposerIndex(*FIndexDepositaire);
    Referencements().ProposerIndex(*FIndexModifiant);
}

void TXiDocumentCasier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"LienExterne.NumeroFichierExterne"_s}, &FFichiers, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    DeclarerReferenceAuteur(*this, u"NumeroDepositaire"_s, u"GenreDepositaire"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur,
                             GIA_ProfesseurHistorique, GIA_PersonnelHistorique});
    DeclarerReferenceAuteur(*this, u"NumeroModifiant"_s, u"GenreModifiant"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur,
                             GIA_ProfesseurHistorique, GIA_PersonnelHistorique});
}

bool TXiDocumentCasier::EstGenreDepositaireValide(TypeGenreIndividuAuteur AGenre) {
    return AGenre == GIA_Administratif || EstGenreModifiantValide(AGenre);
}

bool TXiDocumentCasier::EstGenreModifiantValide(TypeGenreIndividuAuteur AGenre) {
    return AGenre == GIA_Personnel || AGenre == GIA_Professeur ||
           AGenre == GIA_ProfesseurHistorique || AGenre == GIA_PersonnelHistorique;
}

namespace {
bool GenresAdmis(const TypeDocumentCasier &ARecord) {
    return (ARecord.NumeroDepositaire == 0 ||
            TXiDocumentCasier::EstGenreDepositaireValide(ARecord.GenreDepositaire)) &&
           (ARecord.NumeroModifiant == 0 ||
            TXiDocumentCasier::EstGenreModifiantValide(ARecord.GenreModifiant));
}

QString RaisonGenreNonAdmis() {
    return ChargerChaineRessourceTraduite(TableVuz_DocumentCasier_DC_GenreNonAdmis);
}
} // namespace

uint32_t TXiDocumentCasier::Creer(const TypeDocumentCasier &ARecord) {
    if (!GenresAdmis(ARecord)) throw EExceptionCreationImpossible(RaisonGenreNonAdmis());
    return TXiDocumentCasier_Base::Creer(ARecord);
}

void TXiDocumentCasier::Modifier(uint32_t ANumero, const TypeDocumentCasier &ARecord,
                                 bool ANotifier) {
    if (Get(ANumero) && !GenresAdmis(ARecord))
        throw EExceptionModificationImpossible(RaisonGenreNonAdmis());
    TXiDocumentCasier_Base::Modifier(ANumero, ARecord, ANotifier);
}

bool TXiDocumentCasier::DepositaireSansNumero(uint32_t ADocument) const {
    const TypeDocumentCasier *d = Get(ADocument);
    return d && d->GenreDepositaire != GIA_Administratif && d->NumeroDepositaire == 0;
}

TDateTime TXiDocumentCasier::DateDocument(uint32_t ADocument) const {
    return ChampOu(Get(ADocument), &TypeDocumentCasier::Date);
}

TypeGenreDocumentCasier TXiDocumentCasier::GenreDocumentDe(uint32_t ADocument) const {
    return ChampOu(Get(ADocument), &TypeDocumentCasier::GenreDocument, GDC_DocCasier);
}

uint32_t TXiDocumentCasier::NumeroFichierExterneDe(uint32_t ADocument) const {
    const TypeDocumentCasier *d = Get(ADocument);
    return d ? d->LienExterne.NumeroFichierExterne : 0;
}

TCardinalDynArray TXiDocumentCasier::ListeDocuments(TypeGenreDocumentCasier AGenreDocument,
                                                    TypeGenreIndividuAuteur AGenreDepositaire,
                                                    uint32_t ADepositaire, uint32_t AMatiere,
                                                    const QString &ALibellePublie) const {
    TypeDocumentCasier cle{};
    cle.GenreDocument = AGenreDocument;
    cle.GenreDepositaire = AGenreDepositaire;
    cle.NumeroDepositaire = ADepositaire;
    cle.LienExterne.LibellePublie = ALibellePublie;
    cle.NumeroMatiere = AMatiere;
    return FIndexGenreDepositaireLibelle->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiDocumentCasier::ListeDocumentsDeDepositaire(TypeGenreDocumentCasier AGenreDocument,
                                               TypeGenreIndividuAuteur AGenreDepositaire,
                                               uint32_t ADepositaire) const {
    TypeDocumentCasier cle{};
    cle.GenreDocument = AGenreDocument;
    cle.GenreDepositaire = AGenreDepositaire;
    cle.NumeroDepositaire = ADepositaire;
    return FIndexGenreDepositaireLibelle->NumerosDeCle(&cle, 3);
}

TCardinalDynArray
TXiDocumentCasier::ListeDocumentsDeGenre(TypeGenreDocumentCasier AGenreDocument) const {
    return NumerosDeChamp(*FIndexGenreDepositaireLibelle, &TypeDocumentCasier::GenreDocument,
                          AGenreDocument, 1);
}

TCardinalDynArray TXiDocumentCasier::ListeDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeDocumentCasier::NumeroMatiere, AMatiere);
}

TCardinalDynArray
TXiDocumentCasier::ListeDeDepositaire(uint32_t ADepositaire,
                                      TypeGenreIndividuAuteur AGenreDepositaire) const {
    TypeDocumentCasier cle{};
    cle.GenreDepositaire = AGenreDepositaire;
    cle.NumeroDepositaire = ADepositaire;
    return FIndexDepositaire->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiDocumentCasier::ListeDeModifiant(uint32_t AModifiant,
                                    TypeGenreIndividuAuteur AGenreModifiant) const {
    TypeDocumentCasier cle{};
    cle.GenreModifiant = AGenreModifiant;
    cle.NumeroModifiant = AModifiant;
    return FIndexModifiant->NumerosDeCle(&cle);
}

TypeEnsembleCardinal
TXiDocumentCasier::EnsembleDocumentsDeModifiant(TypeGenreDocumentCasier AGenreDocument,
                                                TypeGenreIndividuAuteur AGenreModifiant,
                                                uint32_t AModifiant) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ListeDeModifiant(AModifiant, AGenreModifiant))
        if (Get(n)->GenreDocument == AGenreDocument) r.Add(n);
    return r;
}
