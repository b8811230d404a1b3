/*
 * Lists how an inspector's record points to other tables, and creates the inspectors' table. Each
 * reference pairs a number in the article with an identifier in the record and names the table in
 * which the one is matched to the other. Plain values are not listed here, since the description's
 * CopierValeurs handles them.
 */
#include "stored/personnels/NetInspecteurPedagogique.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/lieux/Coordonnees.h"

#include "data/net/NetBase.h"

using TInspecteur = TypeInspecteurPedagogique;
using TNetInspecteur = TypeNetInspecteurPedagogique;

// The last value of an entry tells whether the reference is required: true for the first two
// logins, false for the other four entries. Four entries lead to the same login table, so only the
// member pointers tell them apart.
const TReferenceVuz<TInspecteur, TNetInspecteur>
    TDescriptionNetInspecteurPedagogique::References[6] = {
        {&TInspecteur::NumeroCivilite, &TNetInspecteur::IdentCivilite,
         TableVuz<&TBaseViVur::XiCivilite>, false},
        {&TInspecteur::NumeroAuthentifiant, &TNetInspecteur::IdentAuthentifiant,
         TableVuz<&TBaseViVur::XiAuthentifiant>, true},
        {&TInspecteur::NumeroAuthentifiantENT, &TNetInspecteur::IdentAuthentifiantENT,
         TableVuz<&TBaseViVur::XiAuthentifiant>, true},
        {&TInspecteur::NumeroAuthentifiantCAS, &TNetInspecteur::IdentAuthentifiantCAS,
         TableVuz<&TBaseViVur::XiAuthentifiant>, false},
        {&TInspecteur::NumeroAuthentifiantImportENT, &TNetInspecteur::IdentAuthentifiantImportENT,
         TableVuz<&TBaseViVur::XiAuthentifiant>, false},
        {&TInspecteur::NumeroCoordonnees, &TNetInspecteur::IdentCoordonnees,
         TableVuz<&TBaseViVur::XiCoordonnees>, false}};

TNetXi *TInstanciateurInspecteurPedagogique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetInspecteurPedagogique>(), TXiInspecteurPedagogique::ClassType(),
        QStringLiteral("INSPECTEURPEDAGOGIQUE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
