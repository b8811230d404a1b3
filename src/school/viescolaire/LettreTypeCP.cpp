/*
 * Stores the letter templates, with genres, categories and origins as integers, and answers
 * queries on them. The constructor creates the indexes, and DeclarerReferencements ties each
 * template to its letterhead, its external file and the template that follows it. Queries return
 * row numbers, and the small readers fetch one field of a row. A set of reserved numbers, kept
 * beside the table, blocks the deletion of some templates.
 */
#include "school/viescolaire/LettreTypeCP.h"

#include "data/tables/references/Referencement.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/FichierExterne.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/ModeleMessage.h"

using namespace Qt::StringLiterals;

TXiLettreTypeCP_Base::TXiLettreTypeCP_Base(TXiEntete &AEntetes, TXiFichierExterne &AFichiers)
    : TXiClientServeur(u"TXiLettreTypeCP"_s), FEntetes(AEntetes), FFichiers(AFichiers) {
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexLibelleGenre = CreerIndex(false, {u"Libelle"_s, u"_GenreDestinataire"_s});
    // The only unique index here: two templates may share a label and a genre as long as their
    // sets of products differ.
    FIndexLibelleGenreProduits =
        CreerIndex(true, {u"Libelle"_s, u"_GenreDestinataire"_s, u"ProduitsUtilisateurs"_s});
    FIndexCategorieLibelle = CreerIndex(false, {u"_Categorie"_s, u"Libelle"_s});
    // The label comes last, so rows of one genre and category are ordered by label within the
    // index.
    FIndexGenreCategorieLibelle =
        CreerIndex(false, {u"_GenreDestinataire"_s, u"_Categorie"_s, u"Libelle"_s});
    FIndexGenreOrigine = CreerIndex(false, {u"_GenreDestinataire"_s, u"_OrigineCreation"_s});
    FIndexOrigine = CreerIndex(false, {u"_OrigineCreation"_s});
    FIndexEntete = CreerIndex(false, {u"NumeroEntete"_s});
    FIndexFichierExterne = CreerIndex(false, {u"NumeroFichierExterne"_s});
    FIndexLettreTypeSuivante = CreerIndex(false, {u"IdentLettreTypeSuivante"_s});
    Referencements().ProposerIndex(*FIndexEntete);
    Referencements().ProposerIndex(*FIndexFichierExterne);
    Referencements().ProposerIndex(*FIndexLettreTypeSuivante);
}

void TXiLettreTypeCP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEntete"_s}, &FEntetes, true);
    DeclarerReferencement({u"NumeroFichierExterne"_s}, &FFichiers, false);
    // The next template is a row of this same table, and it is designated by its Ident, not by its
    // row number. Code that follows or searches the chain must convert between the two.
    DeclarerReferencementParIdent({u"IdentLettreTypeSuivante"_s}, this, true);
}

bool TXiLettreTypeCP::EstSupprimable(uint32_t ANumero) const {
    // Reservation only adds a refusal: a template the parent refuses to delete stays refused even
    // when it isn't reserved.
    return TXiLettreTypeCP_Base::EstSupprimable(ANumero) && !FReserves.Contains(ANumero);
}

// The product set is part of the key, so a template found under one set is not found under a
// larger or smaller one. The index is unique, so at most one row matches.
uint32_t TXiLettreTypeCP::NumeroDeLibelleGenreProduits(const QString &ALibelle, int32_t AGenre,
                                                       const TypeProduitsMessage &AProduits) const {
    TypeLettreTypeCP cle{};
    cle.Libelle = ALibelle;
    cle.GenreDestinataire_ = AGenre;
    cle.ProduitsUtilisateurs = AProduits;
    return FIndexLibelleGenreProduits->NumeroDeCle(&cle);
}

TCardinalDynArray TXiLettreTypeCP::LettresTypesDeEntete(uint32_t AEntete) const {
    return NumerosDeChamp(*FIndexEntete, &TypeLettreTypeCP::NumeroEntete, AEntete);
}

TCardinalDynArray TXiLettreTypeCP::LettresTypesDeFichierExterne(uint32_t AFichier) const {
    return NumerosDeChamp(*FIndexFichierExterne, &TypeLettreTypeCP::NumeroFichierExterne, AFichier);
}

void TXiLettreTypeCP::AjouterLettreTypeReservee(uint32_t ANumero) {
    // 0 stands for no row and is left out; adding the same number twice changes nothing, as the
    // container is tested by membership.
    if (ANumero) FReserves.Add(ANumero);
}

bool TXiLettreTypeCP::EstLettreTypeSuivante(uint32_t ANumero) const {
    const uint32_t ident = IdentDeNumero(ANumero);
    // The test on ident comes first because a search for 0 would match the templates whose
    // IdentLettreTypeSuivante is 0, and a number without an Ident would then seem to follow
    // another template.
    return ident && NumeroDeChamp(*FIndexLettreTypeSuivante,
                                  &TypeLettreTypeCP::IdentLettreTypeSuivante, ident) != 0;
}

// Takes an Ident, where EstLettreTypeSuivante takes a row number. Several templates may lead to
// the same one, hence a list; passing 0 lists the rows that hold 0 in that field.
TCardinalDynArray TXiLettreTypeCP::LettresTypesPrecedentes(uint32_t AIdent) const {
    return NumerosDeChamp(*FIndexLettreTypeSuivante, &TypeLettreTypeCP::IdentLettreTypeSuivante,
                          AIdent);
}

TCardinalDynArray
TXiLettreTypeCP::LettresTypesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie,
                                                const TypeProduitsMessage &AMasque) const {
    // The index passed must start with genre then category, the two values given as key; the
    // product mask goes along to the shared helper.
    return ModelesDeGenreEtCategorie(*FIndexGenreCategorieLibelle, AGenre, ACategorie, AMasque);
}

TCardinalDynArray
TXiLettreTypeCP::LettresTypesProposeesParDefaut(int32_t AGenre, int32_t ACategorie,
                                                const TypeProduitsMessage &AMasque) const {
    TCardinalDynArray resultat;
    // Narrows the previous query and keeps its order. Get needs no null test, since the numbers
    // have just come from the table's own index.
    for (const uint32_t n : LettresTypesDeGenreEtCategorie(AGenre, ACategorie, AMasque))
        if (Get(n)->ProposeeParDefaut) resultat.append(n);
    return resultat;
}

// Goes from the template to its external file, takes that file's name and looks for it among the
// template documents. FichierPresent, by contrast, only reads the flag stored in the row, so the
// two can disagree.
bool TXiLettreTypeCP::FichierLettreTypeExiste(uint32_t ANumero) const {
    const TypeLettreTypeCP *r = Get(ANumero);
    return r && ExisteFichierDeNom(FFichiers.GetNomFichier(r->NumeroFichierExterne));
}

bool TXiLettreTypeCP::ExisteFichierDeNom(const QString &ANomFichier) const {
    return FFichiers.ExisteFichier(GenreFichierLettreType, ANomFichier);
}

bool TXiLettreTypeCP::FichierPresent(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLettreTypeCP::FichierPresent);
}

QString TXiLettreTypeCP::LibelleLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLettreTypeCP::Libelle);
}

// Returns the stored ordinal; TXiLettreType hides this method with one that returns the
// enumeration.
int32_t TXiLettreTypeCP::CategorieLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLettreTypeCP::Categorie_);
}

int32_t TXiLettreTypeCP::GenreDestinataireLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLettreTypeCP::GenreDestinataire_);
}

uint32_t TXiLettreTypeCP::NumeroEnteteLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLettreTypeCP::NumeroEntete);
}

uint32_t TXiLettreTypeCP::NumeroFichierExterneLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLettreTypeCP::NumeroFichierExterne);
}
