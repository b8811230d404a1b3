/*
 * Converts services of the GEP tables between saved rows and in-memory articles. References to
 * modality, subject, teacher, discipline, establishment and group are identifiers in the base and
 * row numbers in memory, each translated through its own table. The group is the special case: a
 * stored boolean says whether it lies in the group table or the division table, and both
 * directions use the same helper to choose. The factory registers the single layout with a minimum
 * version that depends on the product.
 */
#include "stored/enseignements/NetServiceGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/ModaliteGEP.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/personnels/DisciplineGEP.h"

#include "data/net/NetBase.h"

namespace {

// Written as separate returns so that each table pointer converts by itself to the common base
// type. A null base gives a null table.
const TXiClientServeur_ *TableGroupes(const TBaseViVur *ABase, bool AGroupe) {
    if (!ABase) return nullptr;
    if (AGroupe) return ABase->XiGroupeGEP;
    return ABase->XiDivisionGEP;
}

} // namespace

// Errors from all the translations accumulate in the same AErreurs, and a failed reference does
// not stop the fields after it from being filled.
void TNetServiceGEP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetServiceGEP &ANet,
                                        TypeServiceGEP &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    // The boolean has two states, so the genre read is always one of these two values.
    AArticle.GenreGroupe = ANet.TypeGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
    AArticle.Matricule = ANet.Matricule;
    AArticle.NumeroAgent = ANet.NumeroAgent;
    AArticle.NumeroModalite = TraduireIdentEnNumero(b ? b->XiModaliteGEP : nullptr,
                                                    ANet.IdentModalite, true, this, AErreurs);
    AArticle.NumeroMatiere = TraduireIdentEnNumero(b ? b->XiMatiereGEP : nullptr, ANet.IdentMatiere,
                                                   true, this, AErreurs);
    // Teacher and discipline are passed as not required, so a service can be read with neither
    // assigned.
    AArticle.NumeroProfesseur = TraduireIdentEnNumero(b ? b->XiProfesseurGEP : nullptr,
                                                      ANet.IdentProfesseur, false, this, AErreurs);
    AArticle.NumeroDiscipline = TraduireIdentEnNumero(b ? b->XiDisciplineGEP : nullptr,
                                                      ANet.IdentDiscipline, false, this, AErreurs);
    // The four durations are copied as stored, with no conversion of unit.
    AArticle.DureeEnseignee = ANet.DureeEnseignee;
    AArticle.DureeEnseignementGroupe = ANet.DureeEnseignementGroupe;
    AArticle.DureeCoursPlaces = ANet.DureeCoursPlaces;
    AArticle.DureePonderee = ANet.DureePonderee;
    AArticle.ModaliteDElection = ANet.ModaliteDElection;
    AArticle.Traite = ANet.Traite;
    AArticle.NumeroEtablissement = TraduireIdentEnNumero(
        b ? b->XiEtablissementBase : nullptr, ANet.IdentEtablissement, true, this, AErreurs);
    // Last: its table follows the genre.
    AArticle.NumeroGroupe = TraduireIdentEnNumero(TableGroupes(b, ANet.TypeGroupe),
                                                  ANet.IdentGroupe, true, this, AErreurs);
}

// Uses the same required flags as the reading side, so a reference demanded on loading is also
// demanded on saving.
void TNetServiceGEP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeServiceGEP &AArticle,
                                      TypeNetServiceGEP &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    // Must be set before IdentGroupe, whose table is chosen from this field of ANet and not from
    // the article. Any genre other than EstUnGroupeGEP is stored as a division.
    ANet.TypeGroupe = AArticle.GenreGroupe == EstUnGroupeGEP;
    ANet.Matricule = AArticle.Matricule;
    ANet.NumeroAgent = AArticle.NumeroAgent;
    ANet.IdentModalite = TraduireNumeroEnIdent(b ? b->XiModaliteGEP : nullptr,
                                               AArticle.NumeroModalite, true, this, AErreurs);
    ANet.IdentMatiere = TraduireNumeroEnIdent(b ? b->XiMatiereGEP : nullptr, AArticle.NumeroMatiere,
                                              true, this, AErreurs);
    ANet.IdentProfesseur = TraduireNumeroEnIdent(b ? b->XiProfesseurGEP : nullptr,
                                                 AArticle.NumeroProfesseur, false, this, AErreurs);
    // For example, with TypeGroupe false, group number 4 is looked up as row 4 of the divisions;
    // with true, as row 4 of the groups.
    ANet.IdentGroupe = TraduireNumeroEnIdent(TableGroupes(b, ANet.TypeGroupe),
                                             AArticle.NumeroGroupe, true, this, AErreurs);
    ANet.IdentDiscipline = TraduireNumeroEnIdent(b ? b->XiDisciplineGEP : nullptr,
                                                 AArticle.NumeroDiscipline, false, this, AErreurs);
    ANet.DureeEnseignee = AArticle.DureeEnseignee;
    ANet.DureeEnseignementGroupe = AArticle.DureeEnseignementGroupe;
    ANet.DureeCoursPlaces = AArticle.DureeCoursPlaces;
    ANet.DureePonderee = AArticle.DureePonderee;
    ANet.ModaliteDElection = AArticle.ModaliteDElection;
    ANet.Traite = AArticle.Traite;
    ANet.IdentEtablissement = TraduireNumeroEnIdent(
        b ? b->XiEtablissementBase : nullptr, AArticle.NumeroEtablissement, true, this, AErreurs);
}

TNetXi *TInstanciateurServiceGEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetServiceGEP>(), TXiServiceGEP::ClassType(), QStringLiteral("SERVICEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
