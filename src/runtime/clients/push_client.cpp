/*
 * Maps each authorisation state to a fixed lowercase name; a value outside the enum also reads
 * "undetermined".
 */
#include "runtime/clients/push_client.h"

namespace qv::rt {

const char* authorisationName(PushAuthorisation a) {
    switch (a) {
    case PushAuthorisation::Denied:
        return "denied";
    case PushAuthorisation::Authorised:
        return "authorised";
    case PushAuthorisation::NotDetermined:
        break;
    }
    return "undetermined";
}

} // namespace qv::rt
