#include "calc/Calc.h"

#include "calc/conseils/BatchPosesConseils.h"
#include "calc/conteneurs/TableauIndices.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"
#include "calc/grille/ProprietesGrille.h"
#include "calc/grilles/DatesEffet.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/resolution/BatchPosesCours.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/socle/CouchesDemarrees.h"

void InitialiserCalc() {
    DeclarerExceptionsServices();
    DeclarerRefusSuppressionRessources();
    TTableauIndices::DeclarerMetaInfoClasse();
    DeclarerBatchPoses();
    DeclarerBatchPosesConseils();
    InitialiserTracesCalculateur();
    InitialiserProfilsCalcul();
    // The reserve of counters and the pool of cumulative totals.
    InitialiserValeursIntermediaires();
    // The program-wide grid display properties, freed with the singletons.
    TPropAffVuzGrille::Initialiser();
    // The title bars' effective-date tool.
    InitialiserDatesEffet();
    DeclarerCoucheDemarree(QStringLiteral("calc"));
}
