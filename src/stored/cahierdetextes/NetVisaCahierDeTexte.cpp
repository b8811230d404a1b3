/*
 * Converts visas between their stored form and the article in memory, for the current layout and
 * the one below 27. Plain values go through the CopierValeurs overloads, while the homework-book
 * entry and the author are described in two static tables that pair a row number in memory with a
 * stored ident. Instancier picks the layout from the version of the base.
 */
#include "stored/cahierdetextes/NetVisaCahierDeTexte.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/CahierDeTexte.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetVisaCahierDeTexte, RS_GenreIndividu, "IndividuAuteur")

template <class TNet>
const TReferenceVuz<TypeVisaCahierDeTexte, TNet>
    TDescriptionNetVisaCahierDeTexte<TNet>::References[1] = {
        {&TypeVisaCahierDeTexte::NumeroCahierDeTexte, &TNet::IdentCahierDeTexte,
         &TableVuz<&TBaseViVur::XiCahierDeTexte>, true}};
// The author's table is not fixed: the row's GenreIndividu selects it, with the inspector and
// staff genres given as those that lead to a row.
template <class TNet>
const TReferenceGenreVuz<TypeVisaCahierDeTexte, TNet>
    TDescriptionNetVisaCahierDeTexte<TNet>::Genres[1] = {
        {&TypeVisaCahierDeTexte::NumeroIndividu, &TNet::IdentIndividu,
         &GenreDeVuz<TypeVisaCahierDeTexte, &TypeVisaCahierDeTexte::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, GenresVuz(GIA_Inspecteur, GIA_Personnel),
         &NetVisaCahierDeTexte_RS_GenreIndividu, true, false, true}};

// Ident and the two references are absent on purpose: a stored ident is not a row number, and the
// tables above describe that translation. The genre is a plain value and is copied here.
template <class TNet>
void TDescriptionNetVisaCahierDeTexte<TNet>::CopierValeurs(const TypeNetVisaCahierDeTexte &ADe,
                                                           TypeVisaCahierDeTexte &AVers) {
    AVers.GenreIndividu = ADe.GenreIndividu;
    AVers.DateVisa = ADe.DateVisa;
    AVers.Commentaire = ADe.Commentaire;
    AVers.SurCDTNonRempli = ADe.SurCDTNonRempli;
}

// The writing direction exists for the current layout alone; no overload fills the Avant27 record.
template <class TNet>
void TDescriptionNetVisaCahierDeTexte<TNet>::CopierValeurs(const TypeVisaCahierDeTexte &ADe,
                                                           TypeNetVisaCahierDeTexte &AVers) {
    AVers.GenreIndividu = ADe.GenreIndividu;
    AVers.DateVisa = ADe.DateVisa;
    AVers.Commentaire = ADe.Commentaire;
    AVers.SurCDTNonRempli = ADe.SurCDTNonRempli;
}

template <class TNet>
void TDescriptionNetVisaCahierDeTexte<TNet>::CopierValeurs(
    const TypeNetVisaCahierDeTexteAvant27 &ADe, TypeVisaCahierDeTexte &AVers) {
    AVers.GenreIndividu = ADe.GenreIndividu;
    AVers.DateVisa = ADe.DateVisa;
    AVers.Commentaire = ADe.Commentaire;
    // The old layout has no such mark, so its visas read as not given on an empty entry.
    AVers.SurCDTNonRempli = false;
}

// The template's members are defined in this .cpp, so each layout used by the header's classes
// must be instantiated here, or linking fails.
template struct TDescriptionNetVisaCahierDeTexte<TypeNetVisaCahierDeTexte>;
template struct TDescriptionNetVisaCahierDeTexte<TypeNetVisaCahierDeTexteAvant27>;

TNetXi *TInstanciateurVisaCahierDeTexte::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    // A base in version 26 gets the Avant27 class, one in 27 the current class. The minimum
    // version does not depend on the product.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 0, 0}, ClasseNetXi<TNetVisaCahierDeTexteAvant27>()}},
                     ClasseNetXi<TNetVisaCahierDeTexte>()),
        TXiVisaCahierDeTexte::ClassType(), QStringLiteral("VISACAHIERDETEXTE"),
        TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
