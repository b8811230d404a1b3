/*
 * Adapts the raw pointers held by the construction steps to constructors that expect something
 * else. Each specialisation supplies a static Fabriquer, which returns the new object as a TPtr.
 * One wraps its pointer in a counted reference, two gather dereferenced objects into a record, and
 * the last drops some arguments and turns another into a function. Dereferenced objects must
 * already exist when Fabriquer runs, so the order of construction matters. A specialisation must
 * be declared before anything uses the template for its class.
 */
#pragma once

// How the school base makes its blocks, tables and query objects: the factories its
// construction steps call. Only the base's own unit includes this header, with every real
// entry's header and the stand-ins: the base's header declares its fields' classes forward.

#include "school/base/ArgumentsBase.h"
#include "school/base/BaseViVur.h"
#include "school/base/EnAttente.h"
#include "school/base/EntetesReelles.h"

// The year takes its grid as a counted reference and follows it.
template <> struct TFabriqueBloc<TParametresAnnee> {
    // The grid has to be made before the year: ListeParametres.h puts it at position 9 and the
    // year at 10.
    static TPtr<TParametresAnnee> Fabriquer(TParametresGrille *AGrille) {
        // The explicit TPtr gives the year its own count on the grid, which keeps the grid alive
        // as long as the year holds it.
        return Creer<TParametresAnnee>(TPtr<TParametresGrille>(AGrille));
    }
};
// The courses of a resource take their references as one record.
template <> struct TFabriqueRequetes<TRequetesCoursDeRessource> {
    template <class E, class Mo, class Ma>
    static TPtr<TRequetesCoursDeRessource>
    Fabriquer(TParametresAnnee *AAnnee, TParametresGrille *AGrille,
              TXiRelationCoursRessource *ARelationsCours,
              TXiRelationGroupeComposante *ACompositions, TXiRelationCoursSubstitut *ASubstituts,
              TXiRelationMatiereMatiereGEP *AMatieresGEP,
              TXiRelationClassePP *AProfesseursPrincipaux, TXiClasse *AClasses, TXiCours *ACours,
              TXiGroupe *AGroupes, TXiMatiere *AMatieres, TXiAlternance *AAlternances,
              TXiSalle *ASalles, TXiProfesseur *AProfesseurs, TXiRelationSalles *ARelationsSalles,
              TXiPartieDeClasse *AParties, TXiPonderation *APonderations,
              TXiAnnulationCours *AAnnulations, TXiEtablissementBase *AEtablissements,
              TXiCalendrier *ACalendriers, TXiService *AServices,
              TXiRelationProfMatiere *AProfesseursMatieres, E *AEquipes, TRequetesPlaces *APlaces,
              TRequetesRessource *ARessources, TRequetesCours *ARequetesCours,
              TRequetesAlternance *ARequetesAlternance, TRequetesDomaines *ADomaines,
              TRequetesEleve *AEleves, TRequetesGroupe *ARequetesGroupe, Mo *AModalites,
              Ma *ARequetesMatiere, TRequetesProfesseur *ARequetesProfesseur,
              TRequetesSalle *ARequetesSalle) {
        using ArgumentsBase::SiReel;
        // The braces fill the record by position, so this list has to keep the order of the
        // record's members. AModalites and ARequetesMatiere pass through SiReel with the expected
        // class named, because their own type is known only at the call; AEquipes is deduced too
        // but is dereferenced directly.
        return Creer<TRequetesCoursDeRessource>(
            TReferencesCoursDeRessource{*AAnnee,
                                        *AGrille,
                                        *ARelationsCours,
                                        *ACompositions,
                                        *ASubstituts,
                                        *AMatieresGEP,
                                        *AProfesseursPrincipaux,
                                        *AClasses,
                                        *ACours,
                                        *AGroupes,
                                        *AMatieres,
                                        *AAlternances,
                                        *ASalles,
                                        *AProfesseurs,
                                        *ARelationsSalles,
                                        *AParties,
                                        *APonderations,
                                        *AAnnulations,
                                        *AEtablissements,
                                        *ACalendriers,
                                        *AServices,
                                        *AProfesseursMatieres,
                                        *AEquipes,
                                        *APlaces,
                                        *ARessources,
                                        *ARequetesCours,
                                        *ARequetesAlternance,
                                        *ADomaines,
                                        *AEleves,
                                        *ARequetesGroupe,
                                        SiReel<TRequetesModalite>(AModalites),
                                        SiReel<TRequetesMatiere>(ARequetesMatiere),
                                        *ARequetesProfesseur,
                                        *ARequetesSalle});
    }
};

// The courses of a pupil take their references as one record.
template <> struct TFabriqueRequetes<TRequetesCoursDEleve> {
    // ACoursDeRessource is what the factory above makes, so the courses of a resource have to be
    // built first. None of the seventeen pointers may be null, since each is dereferenced to fill
    // the record.
    static TPtr<TRequetesCoursDEleve>
    Fabriquer(TParametresAnnee *AAnnee, TParametresGrille *AGrille, TXiCours *ACours,
              TXiPartieDeClasse *AParties, TXiPresenceEleve *APresences,
              TXiRelationCoursRessource *ARelationsCours,
              TXiRelationRessourceEleve *ARelationsEleves,
              TXiRelationGroupeComposante *ACompositions, TXiSalle *ASalles,
              TRequetesCours *ARequetesCours, TRequetesCoursDeRessource *ACoursDeRessource,
              TRequetesEleve *AEleves, TRequetesRessource *ARessources, TRequetesPlaces *APlaces,
              TRequetesSubstituts *ASubstituts, TRequetesDatesCycles *ADatesCycles,
              TRequetesDomaines *ADomaines) {
        return Creer<TRequetesCoursDEleve>(TReferencesCoursDEleve{
            *AAnnee, *AGrille, *ACours, *AParties, *APresences, *ARelationsCours, *ARelationsEleves,
            *ACompositions, *ASalles, *ARequetesCours, *ACoursDeRessource, *AEleves, *ARessources,
            *APlaces, *ASubstituts, *ADatesCycles, *ADomaines});
    }
};

// The averages query drops the references it never reads, and reaches the pupils' competence
// results through a function, so that its tests can feed them without a competence base.
template <> struct TFabriqueRequetes<TRequetesCalculMoyenne> {
    // Seven of the eight deduced types belong to unnamed parameters, which hold their place in the
    // argument list but are not read, so null is harmless there. Only Competences is used, and it
    // must offer AjouterAcquisitionsDEleve.
    template <class Eleves, class Examens, class Groupes, class MetaMatieres, class ExamensMeta,
              class Brevet, class Competences, class Devoirs>
    static TPtr<TRequetesCalculMoyenne>
    Fabriquer(TXiClasse *AClasses, TXiCoefficientGeneral *ACoefficients, TXrEverer *ADevoirs,
              Eleves *, Examens *, Groupes *, MetaMatieres *, TXiMoyenneEleveSaisie *AMoyennes,
              TXiNiveau *ANiveaux, TXiNiveauDAcquisition *ANiveauxAcquisition,
              TXiNoteDEleve *ANotes, TXiPeriodeNotation *APeriodes,
              TXiRelationDevoirService *ADevoirsServices, TXiRelationEleveJeuCoefficient *AJeux,
              ExamensMeta *, TXiRelationPeriodeNotationClasse *APeriodesClasses,
              TXiRelationProfMetaMatiere *AProfsMetaMatieres, TXiService *AServices,
              TParametresAnnee *AAnnee, Brevet *, TParametresNotation *ANotation,
              TypeParametresSelonPays &APays, TRequetesCoefficient *ACoefficient,
              Competences *ACompetences, Devoirs *, TRequetesEleve *AEleves,
              TRequetesServiceNotation *AServicesNotation) {
        // The pointer is captured by value and followed only when the function is called.
        // Construction therefore does not touch the competence object, but that object has to
        // outlive the last call made through the function. AInfos goes through by reference, so
        // the callee works on the caller's own record.
        TAcquisitionsDEleve acquisitions =
            [ACompetences](uint32_t AEleve, TInfosAcquisitions &AInfos, bool AAvecCoefficients) {
                ACompetences->AjouterAcquisitionsDEleve(AEleve, AInfos, AAvecCoefficients);
            };
        // Of 27 parameters, 20 reach the constructor: the seven unnamed ones fall out, so
        // AMoyennes, eighth above, comes fourth here. APays is already a reference and needs no
        // dereference.
        return Creer<TRequetesCalculMoyenne>(
            *AClasses, *ACoefficients, *ADevoirs, *AMoyennes, *ANiveaux, *ANiveauxAcquisition,
            *ANotes, *APeriodes, *ADevoirsServices, *AJeux, *APeriodesClasses, *AProfsMetaMatieres,
            *AServices, *AAnnee, *ANotation, APays, *ACoefficient, std::move(acquisitions),
            *AEleves, *AServicesNotation);
    }
};
