#include "core/options/Options.h"

#include "core/objets/MessageSimple.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/options/OptionsLibrairies.h"

void ChargerOptionsCore() {
    ChargerJeuxOptions(
        {TOptionsWrapperLibrairies::ClassType(), TOptionsWrapperCommunProduits::ClassType()});
}

void ChargerJeuxOptions(std::initializer_list<TClass> AClasses) {
    for (TClass classe : AClasses) {
        // A file that cannot be read is reported and left as it is; its set keeps its values
        // and the next set is still read.
        try {
            TOptionsWrapper::ChargerDepuisFichier(classe, QString());
        } catch (const Exception &E) {
            MessageSimpleErreur(E.Message());
        }
    }
}
