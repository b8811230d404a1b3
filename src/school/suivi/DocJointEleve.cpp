/*
 * Keeps the table of documents attached to pupils and finds them by pupil or by depositor. The
 * base constructor builds the indexes and DeclarerReferencements ties the stored numbers to their
 * tables; the searches then go through those indexes. The getters read one document by its number
 * and cope with a missing one. A row holds only the link, so the path of a file is asked of the
 * external files' table.
 */
#include "school/suivi/DocJointEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDocJointEleve_Base::TXiDocJointEleve_Base(TXiEleve &AEleves, TXiFichierExterne &AFichiers,
                                             TXiMaitreDeStage &AMaitresDeStage,
                                             TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                                             TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiDocJointEleve"_s), FEleves(AEleves), FFichiers(AFichiers),
      FMaitresDeStage(AMaitresDeStage), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
    FIndexDateCreation = CreerIndex(false, {u"DateCreation"_s});
    FIndexEleve = CreerIndex(false, {u"NumeroEleve"_s});
    FIndexFichier = CreerIndex(false, {u"LienExterne.NumeroFichierExterne"_s});
    // The genre is part of the key because a number alone is ambiguous: professor 12 and guardian
    // 12 are two different depositors.
    FIndexProprietaire = CreerIndex(false, {u"GenreProprietaire"_s, u"NumeroProprietaire"_s});
    // These three indexes start from fields that DeclarerReferencements declares as references;
    // the creation date refers to no table, so its index is left out.
    for (auto *index : {FIndexEleve, FIndexFichier, FIndexProprietaire})
        Referencements().ProposerIndex(*index);
}

void TXiDocJointEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"LienExterne.NumeroFichierExterne"_s}, &FFichiers, true);
    DeclarerReferenceAuteur(
        *this, u"NumeroProprietaire"_s, u"GenreProprietaire"_s, true,
        {GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_MaitreDeStage, GIA_Responsable});
}

TCardinalDynArray TXiDocJointEleve::DocumentsDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleve, &TypeDocJointEleve::NumeroEleve, AEleve);
}

TCardinalDynArray TXiDocJointEleve::DocumentsDeProprietaire(uint32_t AProprietaire,
                                                            TypeGenreIndividuAuteur AGenre) const {
    // Only the two fields of the index key need a value; the index does not compare the others.
    TypeDocJointEleve cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    return FIndexProprietaire->NumerosDeCle(&cle);
}

TCardinalDynArray TXiDocJointEleve::DocumentsDeEleveParProprietaireEtLibelle(
    uint32_t AEleve, TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire,
    const QString &ALibelle) const {
    TCardinalDynArray r;
    // The pupil's index narrows the rows first, then the three conditions are tested on each one,
    // which keeps the order of DocumentsDeEleve.
    for (const uint32_t n : DocumentsDeEleve(AEleve)) {
        const TypeDocJointEleve *d = Get(n);
        if (d->GenreProprietaire == AGenre && d->NumeroProprietaire == AProprietaire &&
            d->LienExterne.LibellePublie == ALibelle)
            r.append(n);
    }
    return r;
}

QString TXiDocJointEleve::GetCheminRelatifFichier(uint32_t ANumero) const {
    const TypeDocJointEleve *d = Get(ANumero);
    if (!d || !d->LienExterne.EstUnFichier()) return QString();
    return FFichiers.CheminRelatifComplet(d->LienExterne.NumeroFichierExterne, false);
}

QString TXiDocJointEleve::NomDossierEleve(uint32_t AEleve) const {
    // The doubled backslash is an escape for a single one: a pupil whose Ident is 42 gives 42
    // followed by one backslash.
    return QString::asprintf("%u\\", FEleves.GetExistant(AEleve).Ident);
}

QString TXiDocJointEleve::GetLibellePublie(uint32_t ANumero) const {
    const TypeDocJointEleve *d = Get(ANumero);
    return d ? d->LienExterne.LibellePublie : QString();
}

TypeNatureLienExterne TXiDocJointEleve::GetNatureDocument(uint32_t ANumero) const {
    const TypeDocJointEleve *d = Get(ANumero);
    return d ? d->LienExterne.NatureDocument : DJ_Fichier;
}

void TXiDocJointEleve::GetLienExterne(uint32_t ANumero, TypeLienExterne &ALien) const {
    // Nothing tells the caller that the document was missing, so ALien should hold a known value
    // before the call.
    if (const TypeDocJointEleve *d = Get(ANumero)) ALien = d->LienExterne;
}
